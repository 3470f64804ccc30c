// The home screens' component kinds for templates: MainScene, DifficultyScene and the calendar's Month.
//
//   RegisterHomeComponents - adds them to a World's registry (after the scene framework's kinds)
#pragma once

#include "platform/view/template.hpp"

namespace Zelto::Sudoku {

void RegisterHomeComponents(zs::platform::ComponentRegistry& registry);

}  // namespace Zelto::Sudoku
