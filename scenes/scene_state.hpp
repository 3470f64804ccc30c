// The lifecycle states a screen announces to its listeners; the numbers are compared by listeners.
//
//   SceneState      - Loading 0 ... Closed 9
//   SceneStateName  - the state's name, for log lines and test messages
#pragma once

#include <cstdint>
#include <string_view>

namespace GameFrame::Scenes {

enum class SceneState : std::int32_t {
    Loading = 0,  // just created; never set again
    Loaded = 1,   // never set by the stack
    Opening = 2,
    Opened = 3,
    Hiding = 4,
    Hided = 5,
    Showing = 6,
    Showed = 7,
    Closing = 8,
    Closed = 9,
};

constexpr std::string_view SceneStateName(SceneState state)
{
    constexpr std::string_view names[] = {"Loading", "Loaded",  "Opening", "Opened",  "Hiding",
                                          "Hided",   "Showing", "Showed",  "Closing", "Closed"};
    const auto index = static_cast<std::int32_t>(state);
    return index >= 0 && index < 10 ? names[index] : std::string_view("Unknown");
}

}  // namespace GameFrame::Scenes
