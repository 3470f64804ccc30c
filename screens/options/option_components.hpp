// The option screens' component kinds for templates (MessageBox, GuideScene, SettingScene, RuleScene, ThemeScene, SmallSetting).
//
//   RegisterOptionComponents - adds them to a World's registry (after the scene framework's kinds)
#pragma once

#include "platform/view/template.hpp"

namespace Zelto::Sudoku {

void RegisterOptionComponents(zs::platform::ComponentRegistry& registry);

}  // namespace Zelto::Sudoku
