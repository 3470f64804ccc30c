// Component: behaviour and data attached to an element, with the lifecycle that the World drives.
//
// Lifecycle (all on the main thread, inside World::Step unless said otherwise):
//   Awake      once, when the component first finds its element active in the hierarchy: at
//              AddComponent or template cloning, or later at the first activation
//   OnEnable   after Awake, and whenever it becomes enabled and active in the hierarchy again
//   Start      once, in the frame after it first became enabled, before its first Update
//   Update     every frame while enabled and active in the hierarchy, with the game-clock delta
//   OnDisable  whenever it stops being enabled and active (before OnDestroy as well)
//   OnDestroy  once, at the end of the frame in which it or its element was destroyed (only if
//              it had woken)
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit
//              signals from the frame loop, to every enabled component active in the hierarchy
//
// Pending calls: Schedule(wait, call) runs `call` when the wait ends, only if the element is
// active in the hierarchy then. Every pending call is dropped when the element is deactivated
// or destroyed (or the component is), and by CancelWaits.
//
// Index
//   Component                    base class of every component
//     Id / GetElement / GetWorld / Rect
//     Enabled / SetEnabled / IsActiveAndEnabled
//     GetComponent / GetComponentInChildren / GetComponentInParent (shorthands on the element)
//     Schedule / CancelWait / CancelWaits / PendingWaitCount
//     Destroy / IsDestroyed      removal of this component alone at the end of the frame
//     Roles                      which of the view's own kinds it is (ViewRole bits)
//     MarkRedraw / MarkLayoutDirty  tell the World that something visible or laid out changed
//     Change                     (for subclasses) set a field and mark what it affects
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/view/element.hpp"
#include "platform/view/object_id.hpp"
#include "platform/view/wait.hpp"

namespace zs::platform {

class World;

// The view's own kinds that its passes look for; an element keeps the union of its components'
// roles, so a pass skips most elements without asking each component for its class.
enum ViewRole : std::uint32_t {
    RoleCanvas = 1U << 0U,
    RoleCanvasGroup = 1U << 1U,
    RoleGraphic = 1U << 2U,
    RoleLayoutGroup = 1U << 3U,
    RoleFitter = 1U << 4U,
    RoleLayoutElement = 1U << 5U,
    RoleMask = 1U << 6U,
};

class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    ObjectId Id() const { return id_; }
    Element& GetElement() const { return *element_; }
    World& GetWorld() const { return element_->GetWorld(); }
    RectTransform& Rect() const { return element_->Rect(); }

    bool Enabled() const { return enabled_; }
    // Enables or disables; OnEnable/OnDisable follow when the element is active in the hierarchy.
    void SetEnabled(bool enabled);
    // Enabled, woken and its element active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const
    {
        return element_->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        return element_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const
    {
        return element_->GetComponentInParent<T>();
    }

    // Runs `call` once `wait` ends, if the element is active in the hierarchy then.
    WaitId Schedule(WaitFor wait, std::function<void()> call);
    // Drops one pending call of this component (no effect when it already ran or was dropped).
    void CancelWait(WaitId id);
    // Drops every pending call of this component.
    void CancelWaits();
    // Number of calls still pending.
    std::size_t PendingWaitCount() const { return pendingWaits_; }

    // Removes this component at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_ || element_->IsDestroyed(); }

    // Its ViewRole bits (the view's own classes set theirs; subclasses keep the base's).
    virtual std::uint32_t Roles() const { return 0; }

    // Asks for a new frame to be drawn (call after changing anything visible).
    void MarkRedraw() const;
    // Asks for a layout pass before the next draw (sizes, texts or layout settings changed).
    void MarkLayoutDirty() const;

protected:
    // Sets a field; when the value changed, asks for a redraw (and a layout pass with `layout`).
    template <class T>
    bool Change(T& field, T value, bool layout = false)
    {
        if (field == value) {
            return false;
        }
        field = std::move(value);
        if (layout) {
            MarkLayoutDirty();
        } else {
            MarkRedraw();
        }
        return true;
    }

protected:
    Component() = default;
    // Templates copy prototypes: the copy takes the settings, never the identity or state.
    Component(const Component& other) : enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class Element;
    friend class WaitQueue;

    Element* element_ = nullptr;
    ObjectId id_ = NoObject;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool destroyed_ = false;
    std::size_t pendingWaits_ = 0;
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    std::size_t orderedSlot_ = static_cast<std::size_t>(-1);  // its place in the World's creation order
};

}  // namespace zs::platform

#include "platform/view/element_inl.hpp"
