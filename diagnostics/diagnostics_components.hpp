// The template component kinds of the diagnostics and presentation helpers.
//
//   RegisterDiagnosticsComponents - adds "UIForceRenderRate" (Text fields + Rate), "AppUISelectable" and
//                                   "AutomaticRotation" (AngleAndSpeed) to a World's component registry
#pragma once

#include "platform/view/template.hpp"

namespace GameFrame::UIs {

void RegisterDiagnosticsComponents(zs::platform::ComponentRegistry& registry);

}  // namespace GameFrame::UIs
