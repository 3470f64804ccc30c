// The play screen: preparing and building a new 9x9 game screen (deal, record, template clone,
// board set-up, theme, highlights), and one frame of it during the start animation (Step, and
// Step + Draw into a recording renderer, so software drawing stays out of the figure).
#include <benchmark/benchmark.h>

#include "platform/log.hpp"
#include "platform/render/recording_renderer.hpp"
#include "tests/play/support/play_bed.hpp"

namespace {

namespace zp = zs::platform;
using namespace Zelto::Sudoku;
using namespace Zelto::Sudoku::testing;
using GameFrame::Scenes::MySceneManager;

constexpr float kFrame = 1.0F / 60.0F;

struct Bed {
    Bed()
    {
        zp::log::SetEnabled(false);
        world.SetScreenSize({540, 960});
        world.SetTextMeasure(&renderer);
        ok = PlayBed::Wire(world);
    }
    ~Bed() { GameFrame::Base::GameWorld::Set(nullptr); }

    void CloseAll()
    {
        while (BaseScene* top = MySceneManager::Instance().TopScene()) {
            MySceneManager::Instance().Close(top);
        }
        world.Step(kFrame, kFrame);
    }

    using BaseScene = GameFrame::Scenes::BaseScene;
    zp::World world;
    zp::render::RecordingRenderer renderer{{540, 960}};
    bool ok = false;
};

// False, the benchmark skipped with the reason, when the bed could not read the bundles.
bool Usable(const Bed& bed, benchmark::State& state)
{
    if (!bed.ok) {
        state.SkipWithError("the bundles of the build tree cannot be read");
    }
    return bed.ok;
}

void BM_NewNineGameScreen(benchmark::State& state)
{
    Bed bed;
    if (!Usable(bed, state)) {
        return;
    }
    for (auto _ : state) {
        PlayScene* scene = PlayBed::OpenNewGame(SudoDifficulty::Normal);
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        bed.CloseAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewNineGameScreen)->Unit(benchmark::kMillisecond);

// A new game screen, opened and settled for half a second.
PlayScene* StartAnimating(Bed& bed)
{
    PlayScene* scene = PlayBed::OpenNewGame(SudoDifficulty::Normal);
    for (int i = 0; i < 30; ++i) {
        bed.world.Step(kFrame, kFrame);
    }
    return scene;
}

// One frame of the screen, the start animation restarted first if it has ended.
void StepAnimating(Bed& bed, PlayScene& scene)
{
    if (scene.PendingWaitCount() == 0) {
        scene.need_start_ani = true;
        scene.DoStartAni({});
    }
    bed.world.Step(kFrame, kFrame);
}

void BM_StartAnimationFrameStep(benchmark::State& state)
{
    Bed bed;
    if (!Usable(bed, state)) {
        return;
    }
    PlayScene* scene = StartAnimating(bed);
    for (auto _ : state) {
        StepAnimating(bed, *scene);
    }
}
BENCHMARK(BM_StartAnimationFrameStep)->Unit(benchmark::kMicrosecond);

void BM_StartAnimationFrameStepAndDraw(benchmark::State& state)
{
    Bed bed;
    if (!Usable(bed, state)) {
        return;
    }
    PlayScene* scene = StartAnimating(bed);
    for (auto _ : state) {
        StepAnimating(bed, *scene);
        bed.renderer.Clear();
        bed.renderer.BeginFrame(bed.world.ClearColor());
        bed.world.Draw(bed.renderer);
        bed.renderer.EndFrame();
    }
    state.counters["calls"] = static_cast<double>(bed.renderer.Calls().size());
}
BENCHMARK(BM_StartAnimationFrameStepAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
