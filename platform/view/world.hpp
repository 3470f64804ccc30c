// World: owns the element tree and steps one frame of the view.
//
// A frame, World::Step(dt, unscaledDt):
//   input (queued pointer and key events are routed) -> Start of new components -> Update ->
//   pending waits (seconds, operations) -> tweens -> layout -> end-of-frame waits -> destroy
//   queue (OnDisable/OnDestroy, removal).
// Then the frame loop draws when NeedsRedraw(): BeginFrame(ClearColor()), World::Draw, EndFrame.
// Draw never changes the tree, so drawing after the end-of-frame calls shows their effect at once.
// Coordinates handed in and out are window pixels of the drawing area (origin top-left, y down).
//
// Index
//   FrameTime            delta and total times of the current frame, frame count
//   World
//     Root / CreateElement / FindElement / FindComponentById / IsAlive
//     FindComponent<T> / FindComponents<T>   live components by class (the registry by class)
//     Step / Draw / NeedsRedraw / MarkRedraw / RebuildLayout / MarkLayoutDirty
//     Time / SetScreenSize / ScreenSize / SetClearColor
//     HandlePointerDown / HandlePointerMove / HandlePointerUp / HandlePointerCancel /
//     HandleKey / HandleBack / HandleScroll   the backend's input
//     SetDragThreshold / DragThreshold / SetMultiTouch / MultiTouch / SetHoverWithoutPress /
//     SetInputEnabled / BackPressed / KeyPressed / KeyEvents / PointerCount / PointerActivity
//     NotifyPause / NotifyFocus / NotifyQuit  application signals to components
//     Tweens                the TweenManager
//     Registry / Templates / Clone / SetAssetSource / Assets / Textures / SetTextMeasure / Measurer
//     Raycast              the element the pointer would hit at a window pixel
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/view/asset_source.hpp"
#include "platform/view/component.hpp"
#include "platform/view/element.hpp"
#include "platform/view/input.hpp"
#include "platform/view/template.hpp"
#include "platform/view/tween.hpp"

namespace zs::platform {

struct FrameTime {
    float deltaTime = 0;           // game-clock seconds of this frame
    float unscaledDeltaTime = 0;   // real seconds of this frame (as the loop counted them)
    double time = 0;               // game-clock seconds since the World began
    double unscaledTime = 0;       // unscaled seconds since the World began
    std::uint64_t frameCount = 0;  // frames stepped so far, this one included
};

class InputRouter;
class DrawPass;
class WaitQueue;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- tree ----
    // The invisible top element: parent of everything, window-sized, always active.
    Element& Root() { return *root_; }
    // A new element under `parent` (null: the root), last among its siblings.
    Element& CreateElement(std::string name, Element* parent = nullptr);
    // The live element or component with this id, or null.
    Element* FindElement(ObjectId id) const;
    Component* FindComponentById(ObjectId id) const;
    // Whether an element or component with this id still exists (destroy pending counts).
    bool IsAlive(ObjectId id) const;
    // The first live component of class T (or derived), in creation order; inactive ones only
    // on request.
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;

    // ---- frames ----
    // Steps one frame (see the file comment). A Step called from inside a Step is ignored.
    void Step(float deltaTime, float unscaledDeltaTime);
    // Draws the present state (runs a pending layout first); clears NeedsRedraw.
    void Draw(Renderer& renderer);
    // Whether anything visible changed since the last Draw.
    bool NeedsRedraw() const { return redraw_; }
    void MarkRedraw() { redraw_ = true; }
    // Runs the layout of everything below `element` now (the whole tree when null).
    void RebuildLayout(Element* element = nullptr);
    void MarkLayoutDirty()
    {
        if (!inLayout_) {
            layoutDirty_ = true;
            redraw_ = true;
        }
    }
    bool LayoutDirty() const { return layoutDirty_; }
    const FrameTime& Time() const { return time_; }
    // Asks for a frame within `seconds` of real time although nothing animates (a clock that shows
    // whole seconds asks for its next one). Requests last until the next Step; the smallest wins.
    void WakeWithin(double seconds);
    // Real seconds until a frame is due for a timed call or a request: 0 when one is due now,
    // infinity when nothing asked. An idle frame loop may sleep this long.
    double SecondsUntilWake() const;
    // Whether a component waits for work on another thread (a bundle read) that has not finished.
    bool OperationPending() const;
    // Size of the drawing area in window pixels; root canvases fill it.
    void SetScreenSize(Vec2 size);
    Vec2 ScreenSize() const { return screen_; }
    void SetClearColor(Color color);
    Color ClearColor() const { return clear_; }

    // ---- input (queued; routed at the start of the next Step) ----
    void HandlePointerDown(int pointerId, Vec2 position);
    void HandlePointerMove(int pointerId, Vec2 position);
    void HandlePointerUp(int pointerId, Vec2 position);
    // Ends a press without a click (the pointer left the window, the app was paused).
    void HandlePointerCancel(int pointerId);
    void HandleKey(const KeyEvent& event);
    // A wheel or touchpad scroll at `position`: the content there is asked to move by `scroll`
    // window pixels (y down; a wheel turned away from the player moves it down).
    void HandleScroll(Vec2 position, Vec2 scroll);
    // The back key (Escape, the phone's back button) went down.
    void HandleBack();
    // Pixels a press must move before a drag begins (10 by default).
    void SetDragThreshold(float pixels);
    float DragThreshold() const;
    // Off: only the first pointer down is followed until it goes up; others are ignored.
    void SetMultiTouch(bool enabled);
    bool MultiTouch() const;
    // On: enter/exit also follow a pointer that is not pressed (a hovering mouse).
    void SetHoverWithoutPress(bool enabled);
    // Off: pointer events are dropped (keys still arrive).
    void SetInputEnabled(bool enabled);
    // The back key went down during this frame.
    bool BackPressed() const { return backPressed_; }
    // `key` went down during this frame (auto-repeats included).
    bool KeyPressed(Key key) const;
    // Key events routed in this frame, in order.
    const std::vector<KeyEvent>& KeyEvents() const { return keys_; }
    // Pointers held down now.
    std::size_t PointerCount() const;
    // Counts the pointer events handed in so far (presses, moves, releases): a change tells that
    // the mouse or a finger is in use.
    std::uint64_t PointerActivity() const { return pointerActivity_; }
    // The element a press at `screen` would hit, or null.
    Element* Raycast(Vec2 screen) const;

    // ---- application signals (from the frame loop) ----
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    // ---- services ----
    TweenManager& Tweens() { return tweens_; }
    ComponentRegistry& Registry() { return registry_; }
    TemplateLibrary& Templates() { return templates_; }
    // Clones a template under `parent` (null: the root); components wake during the clone.
    Element& Clone(const Template& tmpl, Element* parent = nullptr);
    // Clones the template `name` from the asset source; null (and an error logged) when it cannot.
    Element* Clone(std::string_view name, Element* parent = nullptr);
    // Where pictures and templates come from (not owned; must outlive the World or be reset).
    void SetAssetSource(const AssetSource* source);
    const AssetSource* Assets() const { return assets_; }
    // Pictures loaded by the renderer that draws; Clear() them before that renderer goes.
    TextureCache& Textures() { return textures_; }
    // Measures text for layout (not owned; the frame loop installs its renderer). Without one
    // the layout estimates text sizes from the font size.
    void SetTextMeasure(Renderer* measure) { measure_ = measure; }
    Renderer* Measurer() const { return measure_; }

private:
    friend class Element;
    friend class Component;
    friend class RectTransform;
    friend class InputRouter;

    ObjectId NextId() { return nextId_++; }
    void Register(Component& component);
    void Wake(Component& component);
    void HierarchyActivated(Element& element);
    void HierarchyDeactivated(Element& element);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueDestroy(Element& element);
    void QueueDestroy(Component& component);
    void RunDestroyQueue();
    void DestroyNow(Element& element);
    void DestroyNow(Component& component);
    void CallOnDestroy(Element& element);
    void AddToUpdates(Component& component);
    void RemoveFromUpdates(Component& component);
    void Teardown();
    void RunStarts();
    void RunUpdates(float dt);
    void ForgetElement(Element& element);
    void ForgetComponent(Component& component);
    WaitId AddWait(Component& owner, WaitFor wait, std::function<void()> call);
    void DropWaits(Component& owner);
    void DropWait(Component& owner, WaitId id);
    void Broadcast(const std::function<void(Component&)>& call);
    std::vector<Component*> AllComponents(bool includeInactive) const;

    std::unique_ptr<Element> root_;
    ObjectId nextId_ = 1;
    std::unordered_map<ObjectId, Element*> elements_;
    std::unordered_map<ObjectId, Component*> components_;
    std::vector<Component*> ordered_;   // every component in creation order (null: gone)
    std::vector<Component*> starting_;  // woken and enabled, Start not yet run
    std::vector<Component*> updating_;  // started and live (null entries compacted after a pass)
    std::vector<ObjectId> destroyElements_;
    std::vector<ObjectId> destroyComponents_;
    std::unique_ptr<WaitQueue> waits_;
    std::unique_ptr<InputRouter> input_;
    TweenManager tweens_;
    ComponentRegistry registry_;
    TemplateLibrary templates_;
    TextureCache textures_;
    const AssetSource* assets_ = nullptr;
    Renderer* measure_ = nullptr;
    FrameTime time_;
    Vec2 screen_{1080, 1920};
    Color clear_{0, 0, 0, 1};
    double wakeWithin_ = std::numeric_limits<double>::infinity();
    bool redraw_ = true;
    bool layoutDirty_ = true;
    bool backPressed_ = false;
    std::uint64_t pointerActivity_ = 0;
    std::vector<KeyEvent> keys_;
    bool stepping_ = false;
    bool inLayout_ = false;
};

}  // namespace zs::platform

#include "platform/view/world_inl.hpp"
