// The World that framework singletons and loading tasks live in (the one the frame loop steps).
//
//   GameWorld::Set   - install the World at start-up (tests install their own); null removes it
//   GameWorld::Get   - the installed World; must be set before a singleton component is used
//   GameWorld::IsSet - whether one is installed
#pragma once

#include "platform/view/world.hpp"

namespace GameFrame::Base {

class GameWorld {
public:
    GameWorld() = delete;

    static void Set(zs::platform::World* world);
    static zs::platform::World& Get();
    static bool IsSet();
};

}  // namespace GameFrame::Base
