// BaseScene: the base of every screen: its state, its listeners, its canvas and its transitions.
//
//   BaseScene
//     Init                  - on wake: a fresh sceneEvent; the UICanvas on the element or below it
//     AddSceneListener      - adds a (state, scene) listener
//     ClearStateListener    - removes every listener
//     InvokeSceneListener   - calls the listeners with (state, this screen), synchronously
//     PlayEffect            - one transition: onState now, afterState when the effect completes
//     SetSceneState         - sets and announces a state without a transition
//     InTransition          - whether a transition is under way (the screen holds a busy mark)
//     ClassName             - the screen's class name (busy mark and back-key key)
//     PathRoot              - where the screen's child paths start: its canvas's Root, else the screen itself
//     sceneEvent, currentState, canvas, OnEscClick, ownsArrowKeys - the fields
//
// A transition abandoned by a newer one, or by the screen's destruction, gives its busy mark back,
// so the back key never stays blocked by a transition that cannot end any more.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/delay_behaviour.hpp"
#include "scenes/init_on_wake.hpp"
#include "scenes/scene_effect.hpp"
#include "scenes/ui_canvas.hpp"

namespace GameFrame::Scenes {

class BaseScene : public InitOnWake<Base::DelayBehaviour> {
public:
    using Listener = std::function<void(SceneState, BaseScene&)>;

    BaseScene() = default;
    BaseScene(const BaseScene& other) : InitOnWake(other) {}

    void AddSceneListener(Listener listener);
    void ClearStateListener();
    void InvokeSceneListener(SceneState state);
    void PlayEffect(const SceneEffect& sceneEffect, SceneState onState, SceneState afterState,
                    std::function<void()> callback);
    void SetSceneState(SceneState state);
    bool InTransition() const { return busyID_.has_value(); }
    const std::string& ClassName() const;
    zs::platform::Element& PathRoot() const;

    SceneEvent sceneEvent;
    SceneState currentState = SceneState::Loading;
    UICanvas* canvas = nullptr;
    std::function<void()> OnEscClick;
    // The screen reads the arrow keys itself (the board), so the keyboard focus leaves them alone.
    bool ownsArrowKeys = false;

    void Init() override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReleaseBusy();
    std::string EscKey() const;

    mutable std::string className_;
    std::optional<std::string> busyID_;  // the mark of the running transition
    unsigned transition_ = 0;            // counts transitions, so a stale completion is ignored
    bool completionDeferred_ = false;    // the running transition waits for the end of the frame
    bool escRegistered_ = false;
};

}  // namespace GameFrame::Scenes
