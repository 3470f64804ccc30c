// UICanvas: set-up from its own element and the small switches the stack and the effects use.
#include "scenes/ui_canvas.hpp"

#include "platform/view/world.hpp"

namespace GameFrame::Scenes {

namespace zp = zs::platform;

float UICanvas::MatchFor(zp::Vec2 screen)
{
    // 9:16 or narrower matches the width, so a tall phone never crops the sides.
    constexpr float kPortrait = 9.0F / 16.0F;
    return screen.y > 0 && screen.x / screen.y <= kPortrait ? 0.0F : 1.0F;
}

void UICanvas::Init()
{
    DelayBehaviour::Init();
    canvas = GetComponent<zp::Canvas>();
    graphic = GetComponent<zp::GraphicRaycaster>();
    canvasScaler = GetComponent<zp::CanvasScaler>();
    planeDistance = 100;
    if (canvasScaler != nullptr) {
        canvasScaler->SetMatchWidthOrHeight(MatchFor(GetWorld().ScreenSize()));
    }
    Root = GetElement().ChildCount() > 0 ? GetElement().Child(0) : nullptr;
}

void UICanvas::UpdateLayer(int sortNumber)
{
    if (canvas != nullptr) {
        canvas->SetSortingOrder(sortNumber);
    }
}

void UICanvas::SetRaycaster(bool raycaster)
{
    if (graphic != nullptr) {
        graphic->SetEnabled(raycaster);
    }
}

zp::CanvasGroup& UICanvas::Group()
{
    if (auto* group = GetComponent<zp::CanvasGroup>()) {
        return *group;
    }
    return GetElement().AddComponent<zp::CanvasGroup>();
}

float UICanvas::ReferenceHeight() const
{
    return canvasScaler != nullptr ? canvasScaler->ReferenceResolution().y : 1920.0F;
}

}  // namespace GameFrame::Scenes
