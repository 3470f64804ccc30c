// DesktopServices: the services of the start-up sequence as this platform provides them, installed
// behind ServicesSeam for one run of the game.
//
//   DesktopServiceSettings   - the data folder and the command line's switches
//   DesktopServices          - owns the services; Install puts their hooks behind the seam,
//                              the destructor takes them away again
//   PostDueReminders         - `--post-due-reminders`: posts what is due from the data folder's
//                              schedule and returns (the game itself does not start)
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/http/http_client.hpp"
#include "platform/pool/completion_queue.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/view/element.hpp"

#include "core/services_seam.hpp"

namespace GameFrame::Common {

class DesktopReminders;

inline constexpr const char* kReminderFile = "reminders.json";

void PostDueReminders(const std::filesystem::path& dataFolder);

struct DesktopServiceSettings {
    std::filesystem::path dataFolder;
    bool analytics = true;       // false: --no-analytics
    bool headless = false;       // reminders are logged, never shown
    bool crossPromotion = true;  // false: no catalogue is fetched (tests that must not reach the network)
    zs::platform::store::KeyValueStore* store = nullptr;  // the cross-promotion's player id
    std::string deviceId;
    std::function<void(zs::platform::Element&)> paintCard;  // the promotion card in the player's theme
    std::function<void()> chooseAdNetwork;                  // runs before the ad network registers (empty: none chosen)
};

class DesktopServices {
public:
    explicit DesktopServices(DesktopServiceSettings settings);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    void Install();
    PendingServiceHooks Hooks();

    // The file that local analytics appends to.
    std::filesystem::path AnalyticsFile() const { return settings_.dataFolder / "analytics.jsonl"; }

private:
    void StartAnalytics();
    void StartReminders();
    void StartMoregames();

    DesktopServiceSettings settings_;
    std::shared_ptr<DesktopReminders> reminders_;
    zs::platform::pool::CompletionQueue answers_;
    std::unique_ptr<zs::platform::http::HttpClient> http_;
};

}  // namespace GameFrame::Common
