// Element: a node of the view tree with a name, an active flag, children, a rect transform
// and components. Elements are created and owned by a World; a parent owns its children.
//
// Index
//   Element                     one node of the view tree
//     Id / Name / SetName       identity (never reused) and name (used by paths)
//     GetWorld                  the World that owns it
//     ActiveSelf / ActiveInHierarchy / SetActive
//                               its own flag, and whether it and all its parents are active
//     Parent / ChildCount / Child / SetParent / SiblingIndex / SetSiblingIndex /
//     SetAsFirstSibling / SetAsLastSibling
//                               the hierarchy and the order of siblings (later ones draw on top)
//     Find / FindComponent      the element or component at a child path (syntax below)
//     PathFromRoot              the names from the top, for messages
//     Rect                      its RectTransform
//     AddComponent / GetComponent / GetComponents / GetComponentInChildren /
//     GetComponentsInChildren / GetComponentInParent / ComponentCount / ComponentAt
//     AddComponentOwned         a component built elsewhere (a registry factory)
//     Roles / GetComponentWithRole  which view kinds it carries; lookups that skip the rest
//                               components on it, below it, above it
//     CreateChild               a new empty child element
//     Destroy / IsDestroyed     removal at the end of the frame
//
// Child paths: names separated by '/', each step the first child (in sibling order) with that
// exact name, inactive children included: "PlayArea/TopInfo/Score". An empty path is the element
// itself. There is no "..", no wildcard and no leading '/'.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/view/object_id.hpp"
#include "platform/view/rect_transform.hpp"

namespace zs::platform {

class Component;
class World;

class Element {
public:
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // Identity, never reused within its World.
    ObjectId Id() const { return id_; }
    // The name that child paths match.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The World that owns this element.
    World& GetWorld() const { return *world_; }

    // Its own active flag.
    bool ActiveSelf() const { return activeSelf_; }
    // Active and every parent active: only such elements update, draw and take input.
    bool ActiveInHierarchy() const;
    // Switches the flag; components below wake, enable or disable as the hierarchy changes.
    void SetActive(bool active);

    // The parent; null only for the World's root.
    Element* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    // The child at `index` in sibling order, or null when out of range.
    Element* Child(std::size_t index) const;
    // Moves under `parent` (null: the World's root) as its last child. keepLocal keeps the rect
    // values as they are; otherwise they change so that the element stays where it is on screen.
    // Refused (no change) when `parent` is this element or one of its descendants.
    void SetParent(Element* parent, bool keepLocal = true);
    // Position among its siblings, 0 first.
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The element at a child path (see the file comment), or null.
    Element* Find(std::string_view path, Missing policy = Missing::Skip) const;
    // The first component of class T on the element at `path`, or null.
    template <class T>
    T* FindComponent(std::string_view path, Missing policy = Missing::Skip) const;
    // "Root/PlayArea/TopInfo" style path from the World's top, for messages.
    std::string PathFromRoot() const;

    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }

    // Adds a component, constructed with `args`. If the element is active in the hierarchy the
    // component wakes (Awake) and enables (OnEnable) before this returns; Start comes next frame.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first component of class T (or derived from it) on this element, or null.
    template <class T>
    T* GetComponent() const;
    // Every component of class T on this element.
    template <class T>
    std::vector<T*> GetComponents() const;
    // The first T on this element or below it, depth first; inactive elements only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every T on this element and below it, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The first T on this element or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const;
    // The union of its components' ViewRole bits.
    std::uint32_t Roles() const { return roles_; }
    // The first T when some component has `role`, else null (the passes' fast lookup).
    template <class T>
    T* GetComponentWithRole(std::uint32_t role) const
    {
        return (roles_ & role) != 0 ? GetComponent<T>() : nullptr;
    }

    // Adds an already built component (template cloning, factories); same lifecycle as above.
    Component& AddComponentOwned(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // A new empty child, last in sibling order.
    Element& CreateChild(std::string name);

    // Marks this element and everything below it for removal at the end of the frame. Until then
    // it stays usable and calls on it are harmless; it leaves its parent when the frame ends.
    void Destroy();
    // Whether Destroy was called on it or on one of its ancestors.
    bool IsDestroyed() const;

private:
    friend class World;
    friend class Component;
    friend class RectTransform;
    Element(World& world, ObjectId id, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World* world_;
    ObjectId id_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    std::uint32_t roles_ = 0;
    Element* parent_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
};

}  // namespace zs::platform

// Component and the template members above need each other; component.hpp ends with them.
#include "platform/view/component.hpp"
