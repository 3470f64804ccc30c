// BackgroundScene: building the dimming element and moving it under the top screen.
#include "scenes/background_scene.hpp"

#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "scenes/my_scene_manager.hpp"

namespace GameFrame::Scenes {

namespace zp = zs::platform;

namespace {

template <class T>
T& Ensure(zp::Element& element)
{
    // An existing component is reused, so calling this again does not add a second one.
    T* found = element.GetComponent<T>();
    return found != nullptr ? *found : element.AddComponent<T>();
}

}  // namespace

void BackgroundScene::Init()
{
    DelayBehaviour::Init();
    zp::Element& element = GetElement();
    // An element that already has a UICanvas is taken as set up, and the other three are not
    // checked.
    if (element.GetComponent<UICanvas>() == nullptr) {
        Ensure<zp::Canvas>(element);
        Ensure<zp::GraphicRaycaster>(element);
        Ensure<zp::CanvasScaler>(element);
    }
    canvas = &Ensure<UICanvas>(element);
    canvas->SetRaycaster(true);
    zp::Element& layer = element.CreateChild("BackGround");
    // Anchors at opposite corners with zero offsets make the layer follow its parent's size.
    layer.Rect().SetAnchors({0, 0}, {1, 1});
    layer.Rect().SetOffsets({0, 0}, {0, 0});
    backGround = &layer.AddComponent<zp::Image>();
    color = {0, 0, 0, 0};
    backGround->SetColor(color);
}

void BackgroundScene::BackGroundLayer(float diaphaneity)
{
    zp::World& world = GetWorld();
    // Ends the fade started by an earlier call, found by the same tag, so two fades do not drive
    // the image's alpha at once.
    world.Tweens().KillByTag(zp::TagOf(Id()));
    color = {0, 0, 0, 0};
    const auto count = static_cast<int>(MySceneManager::Instance().scenes.size());
    // With three screens open this gives 250, and with one it gives 50.
    canvas->UpdateLayer(count * 100 - 50);
    const float target = count >= 2 ? diaphaneity : 0.0F;
    world.Tweens().Play(zp::FadeTo(*backGround, target, kFadeSeconds)).SetUnscaled().SetTag(zp::TagOf(Id()));
}

}  // namespace GameFrame::Scenes
