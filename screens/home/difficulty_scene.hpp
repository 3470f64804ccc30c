// DifficultyScene: the popup in which the player picks the difficulty of a new free game, or restarts the last one.
//
//   DifficultyScene
//     kTemplate       - "Scenes/DifficultyScene.prefab", popped up with DownFadeInEffect
//     kDifficulties   - the offered difficulties in button order, each a button of that name under "ChooseArea"
//     OnStart(callback) - wires the screen; `callback` runs whenever this popup starts or restarts a game
//     SetButton       - wires one difficulty button: name, what it asks for ("Asks"), colours, the
//                       marks in its grid, the click
//     FitAsksLines    - shrinks each level's "Asks" line, where its language runs long, to fit
//     ShowPlayScene   - closes the popup and pops up a new game of a difficulty
//     WireHome        - over a game, the row that leads home without a new game
//     action          - the opener's callback, or empty
//
// Paths are relative to Root, which carries the backdrop button (clear: the stack's dimming layer
// darkens what lies below, so the sheet darkens as much as every dialog and no edge slides with it;
// the back key presses it); "BackArea" is the panel with "ChooseArea/Content/Text" (the warning),
// the five difficulty buttons, "Restart" and "Home" (each with "Text" and "Image/Image").
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/render/draw_types.hpp"
#include "puzzle/sudo.hpp"
#include "scenes/base_scene.hpp"
#include "screens/home/screen_parts.hpp"

namespace GameFrame::UIs {
class REButton;
}

namespace Zelto::Sudoku {

class DifficultyScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/DifficultyScene.prefab";
    struct Offered {
        SudoDifficulty difficulty;
        std::string_view button;
    };
    static constexpr std::array<Offered, 5> kDifficulties = {{
        {SudoDifficulty::Infant, "Infant"},
        {SudoDifficulty::Easy, "Easy"},
        {SudoDifficulty::Normal, "Normal"},
        {SudoDifficulty::Hard, "Hard"},
        {SudoDifficulty::Special, "Special"},
    }};

    DifficultyScene() = default;
    DifficultyScene(const DifficultyScene& other) : BaseScene(other) {}

    // Pops the popup up with DownFadeInEffect (null when the template is missing).
    static DifficultyScene* Show();

    DifficultyScene& OnStart(std::function<void()> callback);
    void SetButton(GameFrame::UIs::REButton& re_button, zs::platform::Color label_color, SudoDifficulty difficulty);
    void ShowPlayScene(SudoDifficulty difficulty);

    std::function<void()> action;

private:
    void WireRestart(zs::platform::Element& choose, zs::platform::Color label_color);
    void FitAsksLines(zs::platform::Element& back);
    void WireHome(zs::platform::Element& choose, zs::platform::Color label_color);
    void Restart();
    void CloseSelf();
    void RunAction() const;
};

}  // namespace Zelto::Sudoku
