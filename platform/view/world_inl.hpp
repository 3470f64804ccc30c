// Template members of World.
#pragma once

#include "platform/view/world.hpp"

namespace zs::platform {

// Both searches walk the list that AllComponents returns and test each entry with dynamic_cast, so
// derived classes match too and the cost grows with that list, not with the number of matches.
template <class T>
T* World::FindComponent(bool includeInactive) const
{
    for (Component* c : AllComponents(includeInactive)) {
        if (auto* t = dynamic_cast<T*>(c)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const
{
    std::vector<T*> out;
    for (Component* c : AllComponents(includeInactive)) {
        if (auto* t = dynamic_cast<T*>(c)) {
            out.push_back(t);
        }
    }
    return out;
}

}  // namespace zs::platform
