// Every component kind the game's templates use, registered in one call.
//
//   RegisterGameComponents - the scene framework's, the option screens', the play screen's, the home
//                            screens' and the loading screen's kinds
#pragma once

#include "platform/view/template.hpp"

namespace Zelto::Sudoku {

void RegisterGameComponents(zs::platform::ComponentRegistry& registry);

}  // namespace Zelto::Sudoku
