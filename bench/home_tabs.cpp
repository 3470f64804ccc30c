// Building the home screen's challenge tab with months of daily-challenge records, headless: the
// real start-up once, then per iteration the tab's month pages built anew, laid out and drawn.
//
// The calendar builds one page of 42 cells per month from the first start, so the cost grows with
// the months offered: the argument is the number of days since the first start (730: two years).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/started_session.hpp"
#include "content/loader_helper.hpp"
#include "gameui/game_clock.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/log.hpp"
#include "platform/store/memory_store.hpp"
#include "records/plain/clock.hpp"
#include "records/root/game_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/start/game_session.hpp"

namespace {

namespace zp = zs::platform;
using namespace Zelto::Sudoku;

constexpr Date kToday(2026, 12, 22);

// A started game session whose player began `days` days before today and won every third day.
class Session {
public:
    explicit Session(int days) : started_({}, kToday, AddDays(kToday, -days + 1))
    {
        if (started_.Harness() == nullptr) {
            return;
        }
        ChallengeData& challenges = ChallengeData::Instance();
        challenges.AddCalendarDays(kToday, AddDays(kToday, -days + 1));
        for (std::size_t k = 0; k < challenges.challenge_list.size(); k += 3) {
            challenges.challenge_list[k].playData.gameState = GameState::Success;
        }
    }
    zp::headless::HeadlessHarness* Harness() const { return started_.Harness(); }

private:
    zs::bench::StartedSession started_;
};

// The home screen of a session, or none with the benchmark marked as skipped.
MainScene* OpenedHome(const Session& session, benchmark::State& state)
{
    MainScene* home = MainScene::Instance();
    if (session.Harness() == nullptr || home == nullptr) {
        state.SkipWithError("the home screen did not open (are the bundles built?)");
        return nullptr;
    }
    return home;
}

// The challenge tab built again (its pages, records and pager) and shown: one frame stepped and drawn.
void BM_BuildChallengeTab(benchmark::State& state)
{
    zp::log::SetLevel(zp::log::Level::Error);
    Session session(static_cast<int>(state.range(0)));
    MainScene* home = OpenedHome(session, state);
    if (home == nullptr) {
        return;
    }
    zp::headless::HeadlessHarness& h = *session.Harness();
    home->SetCurrentScene(InternalScene::Challenge);
    for (auto _ : state) {
        home->ShowChallenge(false);
        home->SetCurrentScene(InternalScene::Challenge);
        h.Advance(1.0F / 60.0F);  // layout, and the pages the rebuild replaced are destroyed
        h.Runner().DrawNow();
    }
    state.counters["pages"] = static_cast<double>(std::max<std::size_t>(home->page_list.size(), 1));
}
BENCHMARK(BM_BuildChallengeTab)->Arg(30)->Arg(182)->Arg(365)->Arg(730)->Unit(benchmark::kMillisecond);

// The building step alone (records and pages), without the frame that lays out, draws and
// destroys the pages it replaced.
void BM_ChallengePagesOnly(benchmark::State& state)
{
    zp::log::SetLevel(zp::log::Level::Error);
    Session session(static_cast<int>(state.range(0)));
    MainScene* home = OpenedHome(session, state);
    if (home == nullptr) {
        return;
    }
    zp::headless::HeadlessHarness& h = *session.Harness();
    for (auto _ : state) {
        home->ShowChallenge(false);
        state.PauseTiming();
        home->SetCurrentScene(InternalScene::Challenge);
        h.Advance(1.0F / 60.0F);
        h.Runner().DrawNow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChallengePagesOnly)->Arg(730)->Unit(benchmark::kMillisecond);

// Switching to the built tab: one frame stepped and drawn.
void BM_SwitchToChallengeTab(benchmark::State& state)
{
    zp::log::SetLevel(zp::log::Level::Error);
    Session session(730);
    MainScene* home = OpenedHome(session, state);
    if (home == nullptr) {
        return;
    }
    zp::headless::HeadlessHarness& h = *session.Harness();
    for (auto _ : state) {
        home->SetCurrentScene(InternalScene::Home);
        h.Advance(1.0F / 60.0F);
        h.Runner().DrawNow();
        home->SetCurrentScene(InternalScene::Challenge);
        h.Advance(1.0F / 60.0F);
        h.Runner().DrawNow();
    }
}
BENCHMARK(BM_SwitchToChallengeTab)->Unit(benchmark::kMillisecond);

// The whole home screen opened anew on two years of records, as every return home does: all three
// tabs built, one frame stepped and drawn.
void BM_OpenHomeWithTwoYears(benchmark::State& state)
{
    zp::log::SetLevel(zp::log::Level::Error);
    Session session(730);
    if (OpenedHome(session, state) == nullptr) {
        return;
    }
    zp::headless::HeadlessHarness& h = *session.Harness();
    for (auto _ : state) {
        if (auto* home = GameFrame::Scenes::MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
            home->OnStart(false);
        }
        h.Advance(1.0F / 60.0F);
        h.Runner().DrawNow();
    }
}
BENCHMARK(BM_OpenHomeWithTwoYears)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
