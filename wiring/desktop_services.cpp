// DesktopServices: which implementation serves each call of the start-up sequence on the desktop.
#include "wiring/desktop_services.hpp"

#include <memory>

#include "content/configs/config_manager.hpp"
#include "content/configs/platform_local_config.hpp"
#include "moregames/my_moregame_helper.hpp"
#include "platform/device/app_info.hpp"
#include "platform/notify/desktop_notifier.hpp"
#include "services/ads/google_ad_helper.hpp"
#include "services/analytics/analy_helper.hpp"
#include "services/analytics/local_analytics.hpp"
#include "services/notifications/desktop_reminders.hpp"
#include "services/notifications/notification_helper.hpp"

namespace GameFrame::Common {

// Only keeps the settings; nothing starts until Install has put the hooks in place and one of them
// is called.
DesktopServices::DesktopServices(DesktopServiceSettings settings) : settings_(std::move(settings)) {}

namespace zp = zs::platform;

// Needs no DesktopServices object: it opens the reminder file, posts what is due and lets go of it
// again, without starting to watch for later ones.
void PostDueReminders(const std::filesystem::path& dataFolder)
{
    DesktopReminders reminders(dataFolder / kReminderFile,
                               zp::notify::OpenDesktopNotifier(zp::device::kProductName, false));
    reminders.PostDue();
}

// The hooks go first, because several of them capture `this` and must not be called any more. The
// helper is then reset and given empty services, dropping its pointers to `http_` and `answers_`
// while those members still exist.
DesktopServices::~DesktopServices()
{
    ServicesSeam::Install({});
    Zelto::Sudoku::MyMoregameHelper::Reset();
    Zelto::Sudoku::MyMoregameHelper::Configure({});
    AnalyHelper::Instance().UseService(nullptr);
    NotificationHelper::UseService(nullptr);
}

void DesktopServices::Install() { ServicesSeam::Install(Hooks()); }

// The hooks that capture `this` are valid only while this object lives; the others go through
// shared helpers alone.
PendingServiceHooks DesktopServices::Hooks()
{
    PendingServiceHooks hooks;
    hooks.registerNotification = [this] { StartReminders(); };
    hooks.sendLocationNotification = [] { NotificationHelper::SendLocationNotification(); };
    hooks.initFireBase = [this] { StartAnalytics(); };
    hooks.registerAds = [this] {
        // The choice is optional, and it runs before Register so that it is already made when
        // registration starts.
        if (settings_.chooseAdNetwork) {
            settings_.chooseAdNetwork();
        }
        GoogleAdHelper::Instance().Register();
    };
    hooks.initializeMoregames = [this] { StartMoregames(); };
    hooks.rewardedVideoReady = [] { return GoogleAdHelper::Instance().IsVideoReady(); };
    return hooks;
}

void DesktopServices::StartAnalytics()
{
    // The configuration is read here, once the bundles that carry it have loaded.
    const auto* config = Configs::ConfigManager::Instance().GetConfig<Configs::PlatformLocalConfig>();
    // Only the exact text "off" switches analytics off here; a missing configuration leaves the
    // decision to the settings.
    const bool configuredOff = config != nullptr && config->LocalAnalytics == "off";
    AnalyHelper& analytics = AnalyHelper::Instance();
    if (settings_.analytics && !configuredOff) {
        analytics.UseService(std::make_shared<LocalAnalytics>(AnalyticsFile()));
    } else {
        // Clears a service that may have been set earlier. InitFireBase below runs in both cases.
        analytics.UseService(nullptr);
    }
    analytics.InitFireBase();
}

}  // namespace GameFrame::Common

namespace GameFrame::Common {

// The service is installed before RegisterNotification, so that the registration finds it.
// `reminders_` and the helper refer to the same object, which the calls below then use directly.
void DesktopServices::StartReminders()
{
    reminders_ = std::make_shared<DesktopReminders>(
        settings_.dataFolder / kReminderFile,
        zp::notify::OpenDesktopNotifier(zp::device::kProductName, settings_.headless));
    NotificationHelper::UseService(reminders_);
    NotificationHelper::RegisterNotification();
    // What fell due while the game was closed is posted now, the rest when its time comes.
    reminders_->PostDue();
    reminders_->StartWatching();
}

}  // namespace GameFrame::Common
