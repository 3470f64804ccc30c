// SingletonBehaviour<T>: one shared component of class T, adopted from the World or made on first use.
//
//   SingletonBehaviour<T>::Instance - the live T: the remembered one, else the first T in the World,
//                                     else a new element named after the class carrying a new T
//   SingletonBehaviour<T>::HasInstance - whether a live T exists without creating one
//
// Main thread only, like every component. The element is made under the World's root, which
// outlives every screen, so the singleton survives screen changes.
#pragma once

#include <string>

#include "core/delay_behaviour.hpp"
#include "core/game_world.hpp"
#include "core/type_name.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::Base {

template <class T>
class SingletonBehaviour : public DelayBehaviour {
public:
    static T& Instance()
    {
        zs::platform::World& world = GameWorld::Get();
        if (T* live = Live(world)) {
            return *live;
        }
        T* found = nullptr;
        for (T* candidate : world.template FindComponents<T>(false)) {
            if (!candidate->IsDestroyed()) {
                found = candidate;
                break;
            }
        }
        if (found == nullptr) {
            zs::platform::Element& element = world.CreateElement(std::string(TypeName<T>()));
            found = &element.template AddComponent<T>();
        }
        world_ = &world;
        id_ = found->Id();
        return *found;
    }

    static bool HasInstance() { return GameWorld::IsSet() && Live(GameWorld::Get()) != nullptr; }

protected:
    SingletonBehaviour() = default;
    SingletonBehaviour(const SingletonBehaviour& other) = default;

private:
    static T* Live(zs::platform::World& world)
    {
        if (world_ != &world) {
            return nullptr;
        }
        auto* component = dynamic_cast<T*>(world.FindComponentById(id_));
        return component != nullptr && !component->IsDestroyed() ? component : nullptr;
    }

    static inline zs::platform::World* world_ = nullptr;
    static inline zs::platform::ObjectId id_ = zs::platform::NoObject;
};

}  // namespace GameFrame::Base
