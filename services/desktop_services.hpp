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

#include "services/services_seam.hpp"

namespace GameFrame::Common {

class DesktopReminders;

inline constexpr const char* kReminderFile = "reminders.json";

void PostDueReminders(const std::filesystem::path& dataFolder);

struct DesktopServiceSettings {
    std::filesystem::path dataFolder;
    bool analytics = true;  // false: --no-analytics
    bool headless = false;  // reminders are logged, never shown
    std::function<void()> chooseAdNetwork;  // runs before the ad network registers (empty: none chosen)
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

    DesktopServiceSettings settings_;
    std::shared_ptr<DesktopReminders> reminders_;
};

}  // namespace GameFrame::Common
