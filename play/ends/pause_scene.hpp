// PauseScene: the dialog of the play screen's pause button: the game's difficulty, time and
// mistakes, one of five tips, and a button that resumes the game.
//
//   PauseScene
//     kTemplate      - "Scenes/PauseScene.prefab", popped up with DownFadeInEffect
//     Show           - pops the dialog up (null when the template is missing)
//     OnStart        - binds the dialog for PlayData::Instance() with a tip drawn from 1 to 5
//     ShowTip        - shows tip 1..5 in "ShowArea"
//     Resume         - the continue button: the play screen (if any) plays on, the dialog closes
//
// Template: Root/"Back" (the card) with "Title", "InforArea" holding the rows "Difficulty", "Time"
// and "Error" (each with "title" and "content"), "ShowArea" (image, "Image", "Title", "Content")
// and "ContinueButton/Image" (the REButton) with its "Text".
#pragma once

#include <string_view>

#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku {

class PauseScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/PauseScene.prefab";

    PauseScene() = default;
    PauseScene(const PauseScene& other) : BaseScene(other) {}

    static PauseScene* Show();

    PauseScene& OnStart();
    void ShowTip(int tip);
    void Resume();

private:
    zs::platform::Element& Card() const;
    void ShowRow(std::string_view row, std::string_view title_key, const std::string* content);

    bool resumed_ = false;
};

}  // namespace Zelto::Sudoku
