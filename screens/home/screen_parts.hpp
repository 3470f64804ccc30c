// Small pieces the start-up and home screens share.
//
//   PopupPlayScene  - pops the play screen up with DownFadeInEffect (null when its template is missing)
#pragma once

#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku {

class PlayScene;

PlayScene* PopupPlayScene();

}  // namespace Zelto::Sudoku
