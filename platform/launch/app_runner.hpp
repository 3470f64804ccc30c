// Starting the app from its options: a window with its frame loop, a headless run with an
// optional script, or the template viewer; the game hooks in through one start callback.
//
// Index
//   AppContext    what the game's start-up gets: the World, the lifecycle signals, the frame
//                 clock, the renderer and the options
//   GameStart     the game's start-up; empty shows the placeholder screen
//   RunApp        runs as the options say; returns the process exit code (errors on stderr)
#pragma once

#include "platform/frame/frame_clock.hpp"
#include "platform/frame/lifecycle_signals.hpp"
#include "platform/options/options.hpp"
#include "platform/render/renderer.hpp"
#include "platform/view/world.hpp"

#include <functional>

namespace zs::platform::headless {
class HeadlessHarness;
}  // namespace zs::platform::headless

namespace zs::platform::launch {

struct AppContext {
    World& world;
    frame::LifecycleSignals& signals;
    frame::FrameClock& clock;
    Renderer& renderer;
    const options::Options& options;
    headless::HeadlessHarness* harness = nullptr;  // the headless run's harness; none in a window
};

using GameStart = std::function<void(AppContext&)>;

int RunApp(const options::Options& options, const GameStart& start);

}  // namespace zs::platform::launch
