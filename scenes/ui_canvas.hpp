// UICanvas: the canvas part of every screen: draw order, touch receiver, scaler and the animated Root.
//
//   UICanvas                 - on the element that carries the Canvas, GraphicRaycaster and CanvasScaler
//     Init                   - finds those three, sets the scaler's match from the window's shape, finds Root
//     UpdateLayer            - the canvas's sorting order
//     SetRaycaster           - switches the touch receiver on or off
//     Group                  - the CanvasGroup of the canvas element, added on first use (opacity effects)
//     ReferenceHeight        - the layout height the template is designed for (1920 without a scaler)
//     MatchFor               - the scaler match for a window shape: 0 up to 9:16, 1 when wider
//     canvas, graphic, canvasScaler, Root, planeDistance - the fields
#pragma once

#include "core/delay_behaviour.hpp"
#include "platform/view/canvas.hpp"
#include "scenes/init_on_wake.hpp"

namespace GameFrame::Scenes {

class UICanvas : public InitOnWake<Base::DelayBehaviour> {
public:
    UICanvas() = default;
    UICanvas(const UICanvas& other) : InitOnWake(other), planeDistance(other.planeDistance) {}

    void UpdateLayer(int sortNumber);
    void SetRaycaster(bool raycaster);
    zs::platform::CanvasGroup& Group();
    float ReferenceHeight() const;
    static float MatchFor(zs::platform::Vec2 screen);

    zs::platform::Canvas* canvas = nullptr;
    zs::platform::GraphicRaycaster* graphic = nullptr;
    zs::platform::CanvasScaler* canvasScaler = nullptr;
    zs::platform::Element* Root = nullptr;
    float planeDistance = 100;

    void Init() override;
};

}  // namespace GameFrame::Scenes
