// The play screen's component kinds for templates: PlayScene and SingleSudo, and the end screens'.
//
//   RegisterPlayComponents - adds them to a World's registry (after the scene framework's kinds)
#pragma once

#include "platform/view/template.hpp"

namespace Zelto::Sudoku {

void RegisterPlayComponents(zs::platform::ComponentRegistry& registry);

}  // namespace Zelto::Sudoku
