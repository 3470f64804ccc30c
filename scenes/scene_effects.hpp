// SceneEffects: the twelve transitions that callers hand to the stack as SceneEffect values.
//
//   SceneEffects::NoneEffect            - completes at once, inside the call
//   SceneEffects::ColorFadeInEffect     - opacity 0.1 -> 1 in 0.5 s
//   SceneEffects::ColorFadeOutEffect    - opacity 1 -> 0.1 in 0.5 s, then deactivates
//   SceneEffects::LittleScaleInEffect   - Root scale 0.99 -> 1 in 0.55 s, linear
//   SceneEffects::ScaleFadeInEffect     - Root 0.85 -> 1.1 -> 1 with opacity 0 -> 1 (0.45 s)
//   SceneEffects::ScaleFadeOutEffect    - Root 1.1 -> 0.85 with opacity -> 0 (0.4 s), then deactivates
//   SceneEffects::TopFadeInEffect       - Root from 0.01 H above, dipping to -0.0005 H (0.6 s)
//   SceneEffects::TopFadeOutEffect      - the reverse (0.6 s), then deactivates
//   SceneEffects::HalfTopFadeInEffect   - from 0.005 H above (0.35 s)
//   SceneEffects::HalfTopFadeOutEffect  - the reverse (0.35 s); the screen stays active
//   SceneEffects::DownFadeInEffect      - Root up from -0.4 H with opacity 0 -> 1, 0.3 s linear
//   SceneEffects::DownFadeOutEffect     - Root down to -0.4 H with opacity 1 -> 0 in 0.3 s, then deactivates
//   SceneEffects::All                   - every effect with its name (galleries, tests)
//
// H is the reference height of the screen's canvas scaler. Every sequence runs on the game clock
// and carries the screen's tag, so a new transition of the same screen cancels it.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "scenes/scene_effect.hpp"

namespace GameFrame::Scenes {

struct SceneEffects {
    using Callback = std::function<void()>;

    static void NoneEffect(BaseScene& baseScene, Callback callback);
    static void ColorFadeInEffect(BaseScene& baseScene, Callback callback);
    static void ColorFadeOutEffect(BaseScene& baseScene, Callback callback);
    static void LittleScaleInEffect(BaseScene& baseScene, Callback callback);
    static void ScaleFadeInEffect(BaseScene& baseScene, Callback callback);
    static void ScaleFadeOutEffect(BaseScene& baseScene, Callback callback);
    static void TopFadeInEffect(BaseScene& baseScene, Callback callback);
    static void TopFadeOutEffect(BaseScene& baseScene, Callback callback);
    static void HalfTopFadeInEffect(BaseScene& baseScene, Callback callback);
    static void HalfTopFadeOutEffect(BaseScene& baseScene, Callback callback);
    static void DownFadeInEffect(BaseScene& baseScene, Callback callback);
    static void DownFadeOutEffect(BaseScene& baseScene, Callback callback);

    using Named = std::pair<std::string_view, void (*)(BaseScene&, Callback)>;
    static const std::array<Named, 12>& All();
};

}  // namespace GameFrame::Scenes
