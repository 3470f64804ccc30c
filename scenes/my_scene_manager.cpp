// MySceneManager: the three moves of the stack, the draw order and the banner rule.
#include "scenes/my_scene_manager.hpp"

#include <algorithm>

#include "core/game_world.hpp"
#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "scenes/background_scene.hpp"
#include "scenes/keyboard_focus.hpp"

namespace GameFrame::Scenes {

namespace zp = zs::platform;

namespace {

constexpr float kDimming = 0.5F;
// Exceeds the order of a stacked screen while the stack is under 100 deep: index 98 gets 9900,
// index 99 would tie at 10000. Replaced screens therefore stay above the new one while they close.
constexpr int kClosingOrder = 10000;

}  // namespace

// Created on first call, so a handler can be set through the static setter before the manager
// exists.
MySceneManager::BannerHandler& MySceneManager::Banner()
{
    static BannerHandler handler;
    return handler;
}

MySceneManager::BannerState& MySceneManager::BannerNow()
{
    static BannerState state;
    return state;
}

// The request is stored before the hold is applied, and even when no handler is set. With `show`
// true during a hold, the handler hears false but `wanted` stays true, which is what HoldBanner
// replays on release.
void MySceneManager::NotifyBanner(bool show)
{
    BannerNow().wanted = show;
    if (Banner()) {
        Banner()(show && !BannerNow().held);
    }
}

void MySceneManager::HoldBanner(bool held)
{
    if (BannerNow().held == held) {
        return;
    }
    BannerNow().held = held;
    // At shutdown the screens and the ad service are gone: only the hold is let go.
    if (Base::GameWorld::IsSet()) {
        NotifyBanner(BannerNow().wanted);
    }
}

void MySceneManager::Init()
{
    DelayBehaviour::Init();
    scenes.clear();
    // Every screen on this stack is reachable by keys, with no code of its own.
    UIs::KeyboardFocus::Instance();
}

zp::Element* MySceneManager::CloneScene(std::string_view name)
{
    zp::Element* element = GetWorld().Clone(name, &GetElement());
    if (element == nullptr) {
        zp::log::Error("no screen template " + std::string(name));
        // The second load serves only to collect the error text, so it is skipped when nobody
        // listens. Errors "a" and "b" arrive as one string with a line break between them.
        if (templateFailed_) {
            // A failed template is not kept, so loading it again gives its errors.
            const std::vector<std::string> errors = GetWorld().Templates().Load(name).errors;
            std::string why;
            for (const std::string& error : errors) {
                why += (why.empty() ? "" : "\n") + error;
            }
            templateFailed_(name, why);
        }
    }
    return element;
}

// The completion callback keeps the element's id instead of a reference, because the screen may be
// destroyed by other means while the effect runs; the lookup then gives null and nothing happens.
void MySceneManager::DestroyWhenDone(BaseScene& scene, const SceneEffect& effect, SceneState onState,
                                     SceneState afterState)
{
    scene.PlayEffect(effect, onState, afterState, [&world = scene.GetWorld(), id = scene.GetElement().Id()] {
        if (zp::Element* element = world.FindElement(id)) {
            element->Destroy();
        }
    });
}

void MySceneManager::ReplaceStack(const SceneEffect& closeEffect)
{
    // The stack is emptied before a screen is destroyed or notified. Forget and listeners can
    // change `scenes` meanwhile, which would invalidate a loop running over it.
    const std::vector<BaseScene*> old = std::move(scenes);
    scenes.clear();
    if (!closeEffect) {
        for (BaseScene* scene : old) {
            scene->GetElement().Destroy();
        }
        return;
    }
    // All old screens are raised before the first effect starts, since its synchronous
    // notification may already run listeners.
    for (BaseScene* scene : old) {
        if (scene->canvas != nullptr) {
            scene->canvas->UpdateLayer(kClosingOrder);
        }
    }
    for (BaseScene* scene : old) {
        DestroyWhenDone(*scene, closeEffect, SceneState::Closing, SceneState::Closed);
    }
}

// Runs before the new screen is pushed, so the count covers only the screens already there.
// Without an effect the previous top stays active under the popup. With one it is deactivated at
// the end but keeps its place in `scenes`, from where Close activates it again.
void MySceneManager::HideTop(const SceneEffect& hideEffect)
{
    if (!hideEffect || scenes.size() < 2) {
        return;
    }
    BaseScene* previous = TopScene();
    previous->PlayEffect(hideEffect, SceneState::Hiding, SceneState::Hided,
                         [&world = GetWorld(), id = previous->GetElement().Id()] {
                             if (zp::Element* element = world.FindElement(id)) {
                                 element->SetActive(false);
                             }
                         });
}

BaseScene& MySceneManager::ShowScene(zp::Element& element, BaseScene& scene, const SceneEffect& openEffect,
                                     std::function<void()> callback)
{
    if (!element.ActiveInHierarchy()) {
        element.SetActive(true);
    }
    element.SetParent(&GetElement(), true);
    element.SetAsLastSibling();
    scenes.push_back(&scene);
    BackgroundScene::Instance().BackGroundLayer(kDimming);
    UpdateScenesLayer();
    scene.PlayEffect(openEffect, SceneState::Opening, SceneState::Opened, std::move(callback));
    // Evaluated after the effect has started, so if a listener changed the stack during the
    // opening notification, the banner follows the resulting stack.
    NotifyBanner(PlaySceneAlone());
    return scene;
}

void MySceneManager::Close(SceneEffect _closeEffect, SceneEffect _showEffect)
{
    if (scenes.empty()) {
        return;
    }
    BaseScene* last = scenes.back();
    scenes.pop_back();
    DestroyWhenDone(*last, _closeEffect, SceneState::Closing, SceneState::Closed);
    UpdateScenesLayer();
    BackgroundScene::Instance().BackGroundLayer(kDimming);
    // The top is read afresh here because a listener of the closing notification may have opened
    // or closed screens.
    if (BaseScene* top = TopScene()) {
        top->GetElement().SetActive(true);
        // Must precede the show effect, which would otherwise start from the place and scale the
        // hiding effect left behind.
        ResetTransform(*top);
        top->PlayEffect(_showEffect, SceneState::Showing, SceneState::Showed, {});
    }
    if (PlaySceneAlone()) {
        NotifyBanner(true);
    }
}

void MySceneManager::Close(BaseScene* baseScene, SceneEffect _closeEffect, SceneEffect _showEffect)
{
    if (baseScene == nullptr) {
        zp::log::Error("关闭的屏幕为空引用");
        return;
    }
    auto found = std::find(scenes.begin(), scenes.end(), baseScene);
    // A screen already taken off the stack is ignored silently, so closing it again during its
    // closing effect does nothing.
    if (found == scenes.end()) {
        return;
    }
    // The top screen takes the other overload, since only there must the screen below be activated
    // and shown.
    if (found + 1 == scenes.end()) {
        Close(std::move(_closeEffect), std::move(_showEffect));
        return;
    }
    DestroyWhenDone(*baseScene, _closeEffect, SceneState::Closing, SceneState::Closed);
    Forget(*baseScene);
    // A game opened over the home screen closes that screen below itself: it is then alone.
    if (PlaySceneAlone()) {
        NotifyBanner(true);
    }
}

void MySceneManager::ResetTransform(BaseScene& scene)
{
    // Hiding effects leave the canvas's Root moved or shrunk; the screen element itself fills the window.
    auto reset = [](zp::Element& element) {
        element.Rect().SetLocalPosition({0, 0, 0});
        element.Rect().SetLocalScale({1, 1, 1});
    };
    if (scene.canvas != nullptr && scene.canvas->Root != nullptr) {
        reset(*scene.canvas->Root);
    }
}

void MySceneManager::UpdateScenesLayer()
{
    // Orders follow the index: 0 gives 100, 2 gives 300. A screen without a canvas still uses up
    // its number.
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i]->canvas != nullptr) {
            scenes[i]->canvas->UpdateLayer(static_cast<int>(100 * i + 100));
        }
    }
}

void MySceneManager::Forget(const BaseScene& scene)
{
    auto found = std::find(scenes.begin(), scenes.end(), &scene);
    // Not finding the screen is normal: Close and ReplaceStack take screens off before their
    // elements are destroyed.
    if (found != scenes.end()) {
        scenes.erase(found);
    }
}

// The size test comes first because front() on an empty vector is undefined. The text must match
// what ClassName() returns, so renaming that class means changing it here too.
bool MySceneManager::PlaySceneAlone() const { return scenes.size() == 1 && scenes.front()->ClassName() == "PlayScene"; }

}  // namespace GameFrame::Scenes
