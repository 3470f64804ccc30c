// The way every screen binds its template: act on a component found at a child path, skipping what is missing.
//
//   WithChild<T>(from, path, action)  - calls action(T&) when the element at `path` under `from`
//                                      ("" is `from` itself) carries a T; returns whether it did
//   SetChildActive(from, path, active) - activates or deactivates the element at `path`, if any
#pragma once

#include <string_view>
#include <utility>

#include "platform/view/element.hpp"

namespace GameFrame::Extension {

template <class T, class Action>
bool WithChild(const zs::platform::Element& from, std::string_view path, Action&& action)
{
    T* found = from.FindComponent<T>(path);
    if (found == nullptr) {
        return false;
    }
    std::forward<Action>(action)(*found);
    return true;
}

inline bool SetChildActive(const zs::platform::Element& from, std::string_view path, bool active)
{
    zs::platform::Element* found = from.Find(path);
    if (found == nullptr) {
        return false;
    }
    found->SetActive(active);
    return true;
}

}  // namespace GameFrame::Extension
