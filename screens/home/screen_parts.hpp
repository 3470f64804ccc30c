// Small pieces the start-up and home screens share.
//
//   SceneRoot       - the element a screen's child paths start from: its canvas's Root, else the screen itself
//   PopupPlayScene  - pops the play screen up with DownFadeInEffect (null when its template is missing)
#pragma once

#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku {

class PlayScene;

zs::platform::Element& SceneRoot(const GameFrame::Scenes::BaseScene& scene);
PlayScene* PopupPlayScene();

}  // namespace Zelto::Sudoku
