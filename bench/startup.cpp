// Start-up to the first interactive home screen, headless: the real sequence from an empty World (loading
// screen, both bundles read from the build tree, the root record, the home screen built and drawn).
//
// Each iteration drops the loaded bundles, so they are read again (from a warm file cache); the
// offscreen target, the SDL session and the fonts are made inside the measured time too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/loader_helper.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/log.hpp"
#include "platform/store/memory_store.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/start/game_session.hpp"
#include "screens/start/sudoku_app.hpp"

namespace {

namespace zp = zs::platform;
using Zelto::Sudoku::GameSession;
using Zelto::Sudoku::MainScene;

constexpr const char* kReturningPlayer = R"({"first_open_time":{"year":2026,"month":12,"day":1},"has_show_rule":true})";
constexpr int kMostFrames = 600;

bool HomeIsInteractive()
{
    const MainScene* home = MainScene::Instance();
    return home != nullptr && home->currentState == GameFrame::Scenes::SceneState::Opened &&
           GameFrame::Scenes::MySceneManager::Instance().TopScene() == home;
}

// One start-up; the number of frames it took, or -1 when the home screen never came.
int StartOnce(zp::store::MemoryStore& store)
{
    for (const char* bundle : Zelto::Sudoku::SudokuApp::kBundles) {
        GameFrame::Common::LoaderHelper::Instance().Bundles().Remove(bundle);
    }
    const std::filesystem::path build = ZS_BINARY_DIR;
    GameSession::Setup setup;
    setup.folders = {build / "no-data", build / "StreamingAssets", build / "builtin"};
    setup.store = &store;
    GameSession session(std::move(setup));
    auto harness = zp::headless::HeadlessHarness::Create();
    if (!harness) {
        return -1;
    }
    zp::options::Options options;
    options.headless = true;
    zp::headless::HeadlessHarness& h = *harness.Value();
    zp::launch::AppContext context{h.GetWorld(), h.Signals(), h.Clock(), h.Renderer(), options};
    session.Start(context);
    int frames = 0;
    while (!HomeIsInteractive() && frames < kMostFrames) {
        h.Advance(1.0F / 60.0F);
        ++frames;
    }
    h.Runner().DrawNow();
    return HomeIsInteractive() ? frames : -1;
}

void BM_StartUpToHome(benchmark::State& state)
{
    zp::log::SetLevel(zp::log::Level::Error);
    zp::store::MemoryStore store;
    (void)store.Set("Zelto_GameData_Key", kReturningPlayer);
    int frames = 0;
    for (auto _ : state) {
        frames = StartOnce(store);
        if (frames < 0) {
            state.SkipWithError("the home screen did not open (are the bundles built?)");
            return;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartUpToHome)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
