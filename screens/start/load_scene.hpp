// LoadScene: the loading screen, shown while the two bundles are read, and the message when one cannot be.
//
//   LoadScene
//     kTemplate    - "LoadingScene.prefab", a built-in resource
//     OnStart      - dresses the screen: title by device language, theme colours, the theme's picture
//     ShowFailure  - replaces the progress mark by a message naming the bundle file that failed
//
// Template: Root with an Image; under it "Back" (the picture), "AppName" (the title), "Spinner"
// (hidden by ShowFailure) and "Message" (inactive until ShowFailure, a Text).
#pragma once

#include <string>
#include <string_view>

#include "scenes/base_scene.hpp"
#include "screens/home/screen_parts.hpp"

namespace Zelto::Sudoku {

class LoadScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "LoadingScene.prefab";

    LoadScene() = default;
    LoadScene(const LoadScene& other) : BaseScene(other) {}

    LoadScene& OnStart();
    void ShowFailure(const std::string& message);

private:
};

}  // namespace Zelto::Sudoku
