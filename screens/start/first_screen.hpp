// Opening the tutorial as the first screen, replacing the stack.
//
//   OpenTutorial   - Navigation to the tutorial with `closeEffect` for the screen it replaces, then its start
#pragma once

#include "scenes/scene_effect.hpp"

namespace Zelto::Sudoku {

void OpenTutorial(GameFrame::Scenes::SceneEffect closeEffect);

}  // namespace Zelto::Sudoku
