// DesktopServices: the cross-promotion on real HTTPS, with the addresses of the platform settings.
#include "content/configs/config_manager.hpp"
#include "content/configs/platform_local_config.hpp"
#include "moregames/my_moregame_helper.hpp"
#include "platform/device/app_info.hpp"
#include "platform/log.hpp"
#include "services/device/android_bridge.hpp"
#include "services/device/platform_helper.hpp"
#include "wiring/desktop_services.hpp"

namespace GameFrame::Common {

namespace zp = zs::platform;
using Zelto::Sudoku::AddressPair;
using Zelto::Sudoku::IsOpenableLink;
using Zelto::Sudoku::MyMoregameHelper;
using Zelto::Sudoku::ServiceAddresses;

// Sets up the promotion even when it is switched off or its addresses are unusable: `services`
// then simply carries no HTTP client or addresses, while the store, facts and callbacks are filled
// in all the same.
void DesktopServices::StartMoregames()
{
    Zelto::Sudoku::MoregameServices services;
    // The configuration may be missing; the null test below then leaves the network part unset
    // without a log line.
    const auto* config = Configs::ConfigManager::Instance().GetConfig<Configs::PlatformLocalConfig>();
    if (settings_.crossPromotion && config != nullptr) {
        const AddressPair addresses = ServiceAddresses(config->MoregamesReleaseURL, config->MoregamesTestURL);
        if (addresses == AddressPair::Unset) {
            // The shipped settings name no service: a made-up one would fail and retry for ever.
            zp::log::Info("no cross-promotion address is configured; no catalogue is downloaded");
        } else if (addresses == AddressPair::Usable) {
            http_ = std::make_unique<zp::http::CurlHttpClient>(answers_);
            // `services` gets plain pointers to the client and to `answers_`, which belong to this
            // object. The destructor therefore has to clear the helper's configuration before they
            // go.
            services.http = http_.get();
            services.answers = &answers_;
            services.releaseBase = config->MoregamesReleaseURL;
            services.testBase = config->MoregamesTestURL;
        } else {
            zp::log::Error("the cross-promotion addresses of the platform settings are not https; none is used");
        }
    }
    services.store = settings_.store;
    services.dataFolder = settings_.dataFolder;
    services.facts = {settings_.deviceId, "Android", std::string(zp::device::AppVersion()),
                      std::string(zp::device::kProductName), PlatformHelper::Bridge().GetPackageName()};
    // Captures nothing, so it does not depend on this object's lifetime. A page that cannot be
    // opened is only logged.
    services.open = [](const std::string& link) {
        AndroidIntent view{std::string(kActionView), link, {}, kFlagActivityNewTask};
        if (auto opened = PlatformHelper::Bridge().StartActivity(view); !opened) {
            zp::log::Warning("the promoted app's page cannot be opened: " + opened.GetError().message);
        }
    };
    services.paint = settings_.paintCard;
    // The services are handed over before Initialized runs, so that it starts with them in place.
    // They are moved, so `services` must not be used afterwards.
    MyMoregameHelper::Configure(std::move(services));
    MyMoregameHelper::Initialized(false, Zelto::Sudoku::PlatformStyle::GooglePlay);
}

}  // namespace GameFrame::Common
