// FailedScene: the dialog over the play screen when the mistake limit ends the game: a second
// chance for a rewarded video, or a new game.
//
//   FailedScene
//     kTemplate      - "Scenes/FailedScene.prefab", popped up with DownFadeInEffect
//     Show           - pops the dialog up (null when the template is missing)
//     OnStart(callback) - binds the dialog; `callback(true)` is the play screen's revive action,
//                      called once a video has paid out (it counts the forgiven mistake itself)
//     SecondChance   - the second-chance button: asks for the video; none ready: the button shakes
//     NewGame        - the new-game button: the difficulty choice, which then closes this dialog
//                      and the play screen below it
//
// Template: Root/"Back" (the card, an image) with "Title", "Content" and "ButtonArea" holding
// "AdButton" and "NewGame", each with "ButtonImage" (the REButton) and "Text".
#pragma once

#include <functional>
#include <string_view>

#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku {

class FailedScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/FailedScene.prefab";
    // How far a second-chance dialog dims its button while no video is ready.
    static constexpr float kUnavailableAlpha = 0.55F;

    FailedScene() = default;
    FailedScene(const FailedScene& other) : BaseScene(other) {}

    static FailedScene* Show();

    FailedScene& OnStart(std::function<void(bool)> callback);
    void SecondChance();
    void NewGame();

private:
    zs::platform::Element& Card() const;
    void ShowVideoReady();
    void Shake();
    void VideoClosed(bool rewarded);
    void CloseSelf();

    std::function<void(bool)> callback_;
    bool revived_ = false;
};

}  // namespace Zelto::Sudoku
