// GetColor: the palette record from the configuration registry.
#include "gameui/theme_palette.hpp"

#include "content/configs/config_manager.hpp"
#include "core/game_world.hpp"
#include "gameui/theme_config.hpp"
#include "platform/view/world.hpp"

namespace Zelto::Sudoku {

// Without a registered record this gives the same opaque white that ThemeConfig gives for an
// unlisted slot, so callers need no check of their own.
zs::platform::Color GetColor(PartPoint point)
{
    const ThemeConfig* config = GameFrame::Configs::ConfigManager::Instance().GetConfig<ThemeConfig>();
    return config != nullptr ? config->GetColor(point) : zs::platform::Color{1, 1, 1, 1};
}

void PaintBackdrop()
{
    // Does nothing while no world is set. The clear colour is handed over once, so a theme change
    // needs another call.
    if (GameFrame::Base::GameWorld::IsSet()) {
        GameFrame::Base::GameWorld::Get().SetClearColor(GetColor(PartPoint::BackColor));
    }
}

}  // namespace Zelto::Sudoku
