// The scene framework's component kinds for templates: UICanvas, BaseScene, REButton, EscButton,
// UIHandler, UIPageView, UIPageItem and UIEmpty.
//
//   RegisterSceneComponents - adds them to a World's registry (after the view's own kinds)
//
// Fields: REButton takes Button's fields and "had_voice"; UIPageView takes ScrollRect's fields and
// "StopDeltaX", "RefDistance"; UIEmpty takes Graphic's fields; the others take none.
#pragma once

#include "platform/view/template.hpp"

namespace GameFrame::Scenes {

void RegisterSceneComponents(zs::platform::ComponentRegistry& registry);

}  // namespace GameFrame::Scenes
