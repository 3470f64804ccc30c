// Template members of Element (included by component.hpp once both classes are complete).
#pragma once

#include <memory>
#include <utility>

#include "platform/view/component.hpp"
#include "platform/view/element.hpp"

namespace zs::platform {

// Finds components by trying dynamic_cast on each one in the order they were attached, so a lookup
// for T also matches classes derived from T. The lookups below an element share Collect, which
// fills a list depth first and can stop at the first match. FindComponent chains Find and
// GetComponent, and hands a missing component to the function declared here, whose definition
// outside the templates does the logging.
void ReportMissingComponent(const Element& element, std::string_view path, std::string_view kind);

template <class T, class... Args>
T& Element::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken while the type is still T, since Attach only returns a Component&. The object itself
    // stays in place when ownership moves.
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
}

template <class T>
T* Element::GetComponent() const
{
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Element::GetComponents() const
{
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
void Element::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const
{
    // Tests only the element's own flag. The callers have already checked the ancestors with
    // ActiveInHierarchy, so each level down needs just one more flag.
    if (!includeInactive && !activeSelf_) {
        return;
    }
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : children_) {
        child->Collect(out, includeInactive, firstOnly);
        // Passes an early stop up through every level of the recursion. This relies on the caller
        // starting with an empty list.
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* Element::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !ActiveInHierarchy()) {
        return nullptr;
    }
    std::vector<T*> out;
    Collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Element::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    if (includeInactive || ActiveInHierarchy()) {
        Collect(out, includeInactive, false);
    }
    return out;
}

template <class T>
T* Element::GetComponentInParent() const
{
    // Starts at the element itself and ignores active flags, so an inactive ancestor's component
    // can be returned.
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (T* t = e->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* Element::FindComponent(std::string_view path, Missing policy) const
{
    Element* e = Find(path, policy);
    if (e == nullptr) {
        return nullptr;
    }
    T* t = e->GetComponent<T>();
    // A path that leads nowhere was already reported by Find, so each failed lookup logs one
    // message.
    if (t == nullptr && policy == Missing::Report) {
        ReportMissingComponent(*e, path, typeid(T).name());
    }
    return t;
}

}  // namespace zs::platform
