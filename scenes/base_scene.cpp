// BaseScene: listeners, the transition with its busy mark, and the back-key registration.
#include "scenes/base_scene.hpp"

#include <utility>

#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "scenes/class_name.hpp"
#include "scenes/esc_input_manager.hpp"
#include "scenes/my_scene_manager.hpp"

namespace GameFrame::Scenes {

namespace zp = zs::platform;
using ESC::EscInputManager;

void BaseScene::Init()
{
    DelayBehaviour::Init();
    sceneEvent = SceneEvent{};
    if (canvas == nullptr) {
        canvas = GetComponentInChildren<UICanvas>(true);
    }
    if (canvas == nullptr) {
        zp::log::Error(ClassName() + "的UICanvas为null");
    }
}

zp::Element& BaseScene::PathRoot() const
{
    return canvas != nullptr && canvas->Root != nullptr ? *canvas->Root : GetElement();
}

const std::string& BaseScene::ClassName() const
{
    // The name is worked out on the first call and kept, hence the mutable field; busy marks and
    // back-key keys are then built from the same string.
    if (className_.empty()) {
        className_ = ClassNameOf(*this);
    }
    return className_;
}

void BaseScene::AddSceneListener(Listener listener) { sceneEvent.Add(std::move(listener)); }

void BaseScene::ClearStateListener() { sceneEvent.RemoveAll(); }

void BaseScene::InvokeSceneListener(SceneState state) { sceneEvent.Invoke(state, *this); }

void BaseScene::SetSceneState(SceneState state)
{
    // The state is stored before the listeners run, so they read the new value from the screen; a
    // listener may set another state before this returns.
    currentState = state;
    InvokeSceneListener(state);
}

void BaseScene::PlayEffect(const SceneEffect& sceneEffect, SceneState onState, SceneState afterState,
                           std::function<void()> callback)
{
    zp::World& world = GetWorld();
    world.Tweens().KillByTag(zp::TagOf(Id()));
    // busyID_ holds one mark at a time, so the old one goes back before it is overwritten;
    // otherwise it would stay in the manager's list and block the back key.
    ReleaseBusy();
    const unsigned serial = ++transition_;
    busyID_ = ClassName();
    EscInputManager::Instance().AddBusy(*busyID_);
    // Listeners run inside this call and may call PlayEffect again. That raises transition_, and
    // this call then ends without running its effect or its callback.
    SetSceneState(onState);
    if (transition_ != serial) {
        return;  // a listener started another transition of this screen; that one goes on
    }
    if (canvas != nullptr) {
        canvas->SetRaycaster(false);
    }
    // The completion holds the id and not this, since the screen may be destroyed first. If
    // transition 1 is overtaken by 2, its completion finds 1 != 2 and changes nothing.
    auto completion = [&world, id = Id(), serial, afterState, callback = std::move(callback)] {
        auto* self = dynamic_cast<BaseScene*>(world.FindComponentById(id));
        if (self == nullptr || self->transition_ != serial || !self->busyID_) {
            return;  // abandoned: a newer transition took over
        }
        // The mark is released before the state is announced, so a listener that starts a new
        // transition keeps the mark it has just taken.
        self->ReleaseBusy();
        self->SetSceneState(afterState);
        // A listener of afterState may have started a transition that turned the raycaster off, so
        // it is turned on only while the serial still matches. The callback runs either way.
        if (self->transition_ == serial && self->canvas != nullptr) {
            self->canvas->SetRaycaster(true);
        }
        if (callback) {
            callback();
        }
    };
    // Set before the effect starts, because an effect that completes at once clears it again
    // through ReleaseBusy.
    completionDeferred_ = !sceneEffect;
    if (sceneEffect) {
        sceneEffect(*this, std::move(completion));
    } else {
        DelayDo(std::move(completion));
    }
}

void BaseScene::ReleaseBusy()
{
    if (busyID_ && EscInputManager::HasInstance()) {
        EscInputManager::Instance().RemoveBusy(*busyID_);
    }
    // Clearing the mark makes a second call harmless; without this, it could remove the equal mark
    // of another screen of the same class.
    busyID_.reset();
    completionDeferred_ = false;
}

// The id keeps two open screens of one class apart, so each removes its own registration.
std::string BaseScene::EscKey() const { return ClassName() + "#" + std::to_string(Id()); }

void BaseScene::Start()
{
    EscInputManager::Instance().AddEscAction(EscKey(), [&world = GetWorld(), id = Id()] {
        auto* self = dynamic_cast<BaseScene*>(world.FindComponentById(id));
        if (self == nullptr || !self->OnEscClick) {
            return;
        }
        if (self->currentState == SceneState::Opened || self->currentState == SceneState::Showed) {
            self->OnEscClick();
        }
    });
    escRegistered_ = true;
}

void BaseScene::OnDisable()
{
    // A completion waiting for the end of the frame is dropped with the element's waits.
    if (completionDeferred_) {
        ReleaseBusy();
    }
}

void BaseScene::OnDestroy()
{
    ReleaseBusy();
    if (escRegistered_ && EscInputManager::HasInstance()) {
        EscInputManager::Instance().RemoveEscAction(EscKey());
    }
    if (MySceneManager::HasInstance()) {
        MySceneManager::Instance().Forget(*this);
    }
}

}  // namespace GameFrame::Scenes
