// DesktopServices: which implementation serves each call of the start-up sequence on the desktop.
#include "services/desktop_services.hpp"

#include <memory>

#include "content/configs/config_manager.hpp"
#include "content/configs/platform_local_config.hpp"
#include "services/ads/google_ad_helper.hpp"
#include "services/analytics/analy_helper.hpp"
#include "services/analytics/local_analytics.hpp"

namespace GameFrame::Common {

// Fills the start-up sequence's hooks with lambdas and places them behind ServicesSeam. Install
// only hands the hooks over; StartAnalytics runs when the seam calls initFireBase, and it picks
// the service AnalyHelper will use. That hook captures this object, so the object has to outlive
// its installation, which the destructor ends.
DesktopServices::DesktopServices(DesktopServiceSettings settings) : settings_(std::move(settings)) {}

DesktopServices::~DesktopServices()
{
    ServicesSeam::Install({});
    AnalyHelper::Instance().UseService(nullptr);
}

void DesktopServices::Install() { ServicesSeam::Install(Hooks()); }

PendingServiceHooks DesktopServices::Hooks()
{
    PendingServiceHooks hooks;
    hooks.initFireBase = [this] { StartAnalytics(); };
    hooks.registerAds = [] { GoogleAdHelper::Instance().Register(); };
    hooks.rewardedVideoReady = [] { return GoogleAdHelper::Instance().IsVideoReady(); };
    return hooks;
}

void DesktopServices::StartAnalytics()
{
    // The configuration is read here, once the bundles that carry it have loaded.
    const auto* config = Configs::ConfigManager::Instance().GetConfig<Configs::PlatformLocalConfig>();
    // Only the exact text "off" disables analytics; a missing configuration or "OFF" leaves it on.
    const bool configuredOff = config != nullptr && config->LocalAnalytics == "off";
    AnalyHelper& analytics = AnalyHelper::Instance();
    if (settings_.analytics && !configuredOff) {
        analytics.UseService(std::make_shared<LocalAnalytics>(AnalyticsFile()));
    } else {
        analytics.UseService(nullptr);
    }
    // Called after UseService in both branches, so initialisation meets the chosen service, or
    // none.
    analytics.InitFireBase();
}

}  // namespace GameFrame::Common
