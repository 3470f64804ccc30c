// SetUpFramework: each service learns its part; the view reads pictures and templates through the content lookup.
#include "wiring/framework_setup.hpp"

#include "content/loader_asset_source.hpp"
#include "content/loader_helper.hpp"
#include "content/localization_helper.hpp"
#include "core/game_world.hpp"
#include "diagnostics/diagnostics_components.hpp"
#include "services/device/platform_helper.hpp"

namespace GameFrame::Base {

// Hands each part of the services to its process-wide holder, then equips the World itself. A null
// world is still passed to GameWorld; only the asset source and diagnostics registration are
// skipped.
void SetUpFramework(const FrameworkServices& services)
{
    // Static because the World is handed its address, which must stay valid after this call
    // returns.
    static const Common::LoaderAssetSource assets;
    GameWorld::Set(services.world);
    Common::LoaderHelper::Instance().SetFolders(services.folders);
    Common::PlatformHelper::SetSystemLanguage(services.language);
    // Passes the function, not a language value.
    Common::LocalizationHelper::SetDeviceLanguage(&Common::PlatformHelper::GetLanguage);
    if (services.opener) {
        Common::PlatformHelper::SetAddressOpener(services.opener);
    }
    // Unlike the opener, this is set unconditionally, so an empty quit is passed on too.
    Common::PlatformHelper::SetQuitHook(services.quit);
    if (services.world != nullptr) {
        services.world->SetAssetSource(&assets);
        UIs::RegisterDiagnosticsComponents(services.world->Registry());
    }
}

}  // namespace GameFrame::Base
