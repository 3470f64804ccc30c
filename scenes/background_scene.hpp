// BackgroundScene: the shared dimming layer that lies just below the top screen.
//
//   BackgroundScene             - the scene-global singleton, an element of its own made on first use
//     Init                      - its UICanvas (added with canvas, receiver and scaler when missing)
//                                 and a full-screen "BackGround" image, transparent black
//     BackGroundLayer           - draws at (screens x 100 - 50) and fades to `diaphaneity` when two or
//                                 more screens are open, else to 0, over 1 s of unscaled time
//     kFadeSeconds              - that fade's length
//     canvas, backGround, color - the fields
#pragma once

#include "core/singleton_behaviour.hpp"
#include "platform/view/image.hpp"
#include "scenes/init_on_wake.hpp"
#include "scenes/ui_canvas.hpp"

namespace GameFrame::Scenes {

class BackgroundScene : public InitOnWake<Base::SingletonBehaviour<BackgroundScene>> {
public:
    static constexpr float kFadeSeconds = 1.0F;

    BackgroundScene() = default;

    void BackGroundLayer(float diaphaneity);

    UICanvas* canvas = nullptr;
    zs::platform::Image* backGround = nullptr;
    zs::platform::Color color{0, 0, 0, 0};

    void Init() override;
};

}  // namespace GameFrame::Scenes
