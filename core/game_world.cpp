// GameWorld: one pointer, set by the start-up on the main thread.
#include "core/game_world.hpp"

#include <cstdio>
#include <cstdlib>

namespace GameFrame::Base {
namespace {

zs::platform::World* current = nullptr;

}  // namespace

void GameWorld::Set(zs::platform::World* world) { current = world; }

zs::platform::World& GameWorld::Get()
{
    if (current == nullptr) {
        // A programming error at start-up, not a run-time condition: stop loudly.
        std::fputs("GameWorld::Get called before GameWorld::Set\n", stderr);
        std::abort();
    }
    return *current;
}

bool GameWorld::IsSet() { return current != nullptr; }

}  // namespace GameFrame::Base
