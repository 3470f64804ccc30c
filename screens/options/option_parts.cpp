// The option screens' shared binding steps.
#include "screens/options/option_parts.hpp"

#include "core/child_action.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/graphic.hpp"
#include "play/screen/play_scene.hpp"
#include "scenes/my_scene_manager.hpp"

namespace Zelto::Sudoku::Parts {

namespace zp = zs::platform;

// Recolours graphics found by path from the current palette, and closes a screen laid over a game
// in a set order: the caller's flag goes up, a running game returns to Playing, then the scene
// manager closes the scene.
void PaintGraphic(const zp::Element& from, std::string_view path, PartPoint colour)
{
    GameFrame::Extension::WithChild<zp::Graphic>(from, path,
                                                 [colour](zp::Graphic& g) { g.SetColor(GetColor(colour)); });
}

void PaintKeepingAlpha(const zp::Element& from, std::string_view path, PartPoint colour)
{
    GameFrame::Extension::WithChild<zp::Graphic>(from, path, [colour](zp::Graphic& g) {
        zp::Color painted = GetColor(colour);
        // The template's alpha has to be read before SetColor replaces it; only red, green and
        // blue come from the palette.
        painted.a = g.GetColor().a;
        g.SetColor(painted);
    });
}

}  // namespace Zelto::Sudoku::Parts

namespace Zelto::Sudoku {

void ResumeGameBelow()
{
    if (PlayScene* play = PlayScene::Instance()) {
        play->ChangeGameState(GameState::Playing);
    }
}

void CloseResuming(GameFrame::Scenes::BaseScene& scene, bool& closed, GameFrame::Scenes::SceneEffect effect)
{
    if (closed) {
        return;
    }
    // Raised before the two calls below, so a call that comes back in through them already stops
    // at the check.
    closed = true;
    ResumeGameBelow();
    GameFrame::Scenes::MySceneManager::Instance().Close(&scene, std::move(effect), {});
}

}  // namespace Zelto::Sudoku
