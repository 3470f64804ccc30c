// What one frame costs on the software renderer, headless, at the phone's two common sizes: the home
// screen with its ripple running (stepped at the ambient rate, as the window does), and the play
// screen with its clock ticking (one second of play: one redrawn clock and three frames that change
// nothing). `Whole` variants draw every pixel, as a screenshot or a frame after a resize does.
//
// The argument is the drawing area's width; the height keeps 9:16.
#include <benchmark/benchmark.h>

#include "bench/started_session.hpp"
#include "platform/log.hpp"
#include "platform/view/tween.hpp"

namespace {

namespace zp = zs::platform;
using namespace Zelto::Sudoku;

constexpr Date kToday(2026, 12, 22);

zp::headless::HeadlessConfig Config(benchmark::State& state, float step)
{
    zp::headless::HeadlessConfig config;
    config.width = static_cast<int>(state.range(0));
    config.height = config.width * 16 / 9;
    config.step = step;
    return config;
}

// The home screen with all three rings of its ripple going.
void BM_HomeRippleFrame(benchmark::State& state)
{
    zp::log::SetLevel(zp::log::Level::Error);
    const float step = 1.0F / static_cast<float>(zp::kAmbientFrameRate);
    zs::bench::StartedSession session(Config(state, step), kToday, kToday);
    zp::headless::HeadlessHarness* h = session.Harness();
    if (h == nullptr) {
        state.SkipWithError("the home screen did not open (are the bundles built?)");
        return;
    }
    h->Advance(6.0F);
    long partial = 0;
    for (auto _ : state) {
        h->Advance(step);
        partial += h->Runner().LastPlan().full ? 0 : 1;
    }
    state.counters["partial"] = benchmark::Counter(static_cast<double>(partial), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HomeRippleFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_HomeWholeFrame(benchmark::State& state)
{
    zp::log::SetLevel(zp::log::Level::Error);
    zs::bench::StartedSession session(Config(state, 1.0F / 60.0F), kToday, kToday);
    zp::headless::HeadlessHarness* h = session.Harness();
    if (h == nullptr) {
        state.SkipWithError("the home screen did not open (are the bundles built?)");
        return;
    }
    h->Advance(6.0F);
    for (auto _ : state) {
        h->Runner().DrawNow();
    }
}
BENCHMARK(BM_HomeWholeFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// A Normal game started from the home screen, its board shown; none when a tap found nothing.
bool StartGame(zp::headless::HeadlessHarness& h)
{
    if (!h.Tap("Home/GameState/New/Image")) {
        return false;
    }
    h.Advance(0.6F);
    if (!h.Tap("BackArea/ChooseArea/Normal")) {
        return false;
    }
    h.Advance(3.0F);
    return true;
}

// One second of play: the frame clock counts at most a quarter of a second per frame.
void BM_PlayClockSecond(benchmark::State& state)
{
    zp::log::SetLevel(zp::log::Level::Error);
    zs::bench::StartedSession session(Config(state, 0.25F), kToday, kToday);
    zp::headless::HeadlessHarness* h = session.Harness();
    if (h == nullptr || !StartGame(*h)) {
        state.SkipWithError("no game started (are the bundles built?)");
        return;
    }
    const std::uint64_t before = h->Runner().FramesDrawn();
    for (auto _ : state) {
        h->Advance(1.0F);
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(h->Runner().FramesDrawn() - before),
                                                 benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayClockSecond)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_PlayWholeFrame(benchmark::State& state)
{
    zp::log::SetLevel(zp::log::Level::Error);
    zs::bench::StartedSession session(Config(state, 1.0F / 60.0F), kToday, kToday);
    zp::headless::HeadlessHarness* h = session.Harness();
    if (h == nullptr || !StartGame(*h)) {
        state.SkipWithError("no game started (are the bundles built?)");
        return;
    }
    for (auto _ : state) {
        h->Runner().DrawNow();
    }
}
BENCHMARK(BM_PlayWholeFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
