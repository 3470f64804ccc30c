// The home screens' component kinds for templates: MainScene, DifficultyScene, the
// calendar's Month and the statistics pages (StaticsItemScroll, StatisItem).
//
//   RegisterHomeComponents - adds them to a World's registry (after the scene framework's kinds)
#pragma once

#include "platform/view/template.hpp"

namespace Zelto::Sudoku {

void RegisterHomeComponents(zs::platform::ComponentRegistry& registry);

}  // namespace Zelto::Sudoku
