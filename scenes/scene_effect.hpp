// The shapes of a screen transition and of a screen's state notifications.
//
//   SceneEffect  - animates a screen, then calls its completion exactly once; empty = no animation
//   SceneEvent   - the state listeners of one screen, called in the order they were added
#pragma once

#include <functional>

#include "platform/view/event.hpp"
#include "scenes/scene_state.hpp"

namespace GameFrame::Scenes {

class BaseScene;

using SceneEffect = std::function<void(BaseScene& baseScene, std::function<void()> callback)>;

using SceneEvent = zs::platform::Event<SceneState, BaseScene&>;

}  // namespace GameFrame::Scenes
