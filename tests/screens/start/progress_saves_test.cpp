// The saves a desktop session needs besides pause and quit: focus lost, a pop-up that pauses the
// game, SIGHUP, an exit without a quit, and the period of play; and a SIGKILL right after each.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "platform/store/sqlite_store.hpp"
#include "records/format/record_text.hpp"
#include "screens/start/sudoku_app.hpp"
#include "tests/platform/support/temp_folder.hpp"
#include "tests/screens/support/game_run.hpp"
#include "tests/screens/support/game_steps.hpp"

namespace Zelto::Sudoku {
namespace {

using testing::CountingStore;
using testing::GameRun;
using testing::kReturningPlayer;
using testing::StartEasyGame;
using testing::StoreRecord;
namespace zp = zs::platform;
using zp::frame::LifecycleEvent;

// Game time in one frame; the play clock and the save period count it alike.
void Play(GameRun& run, float seconds)
{
    for (; seconds > 0.0F; seconds -= 10.0F) {
        run.World().Step(std::min(seconds, 10.0F), std::min(seconds, 10.0F));
    }
}

class ProgressSavesTest : public ::testing::Test {
protected:
    ProgressSavesTest()
    {
        StoreRecord(store, kReturningPlayer);
        run = std::make_unique<GameRun>(store);
        run->FinishLoading();
    }

    CountingStore store;
    std::unique_ptr<GameRun> run;
};

TEST_F(ProgressSavesTest, LosingFocusSavesOnlyWhatChanged)
{
    run->Harness().Signals().Emit(LifecycleEvent::FocusLost);
    EXPECT_EQ(store.RootWrites(), 1);
    run->Harness().Signals().Emit(LifecycleEvent::FocusLost);  // reported twice: one save
    run->Harness().Signals().Emit(LifecycleEvent::FocusGained);
    run->Harness().Signals().Emit(LifecycleEvent::FocusLost);  // nothing changed in between
    EXPECT_EQ(store.RootWrites(), 1);
    GameData::Instance().setData.voice = !GameData::Instance().setData.voice;
    run->Harness().Signals().Emit(LifecycleEvent::FocusGained);
    run->Harness().Signals().Emit(LifecycleEvent::FocusLost);
    EXPECT_EQ(store.RootWrites(), 2);
}

TEST_F(ProgressSavesTest, APopUpThatPausesTheGameSavesIt)
{
    StartEasyGame(*run);
    ASSERT_EQ(store.RootWrites(), 0);
    ASSERT_TRUE(run->Harness().Tap("TopArea/PauseButton"));
    run->Harness().Advance(0.5F);
    ASSERT_EQ(run->TopScene(), "PauseScene");
    EXPECT_EQ(store.RootWrites(), 1);
    const auto stored = ReadRecordText<GameData>(*store.Get(GameData::DataKey()).Value());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->currentPlayData.gameState, GameState::Pause);
    EXPECT_EQ(stored->currentPlayData.resource_table, PlayData::Instance().resource_table);
}

TEST_F(ProgressSavesTest, PlayingSavesOncePerPeriodOfPlayAndNotWhileNoGameIsPlayed)
{
    Play(*run, 3 * SudokuApp::kPlaySavePeriod);  // on the home screen: nothing is played
    EXPECT_EQ(store.RootWrites(), 0);
    StartEasyGame(*run);
    Play(*run, SudokuApp::kPlaySavePeriod - 5.0F);
    EXPECT_EQ(store.RootWrites(), 0);
    Play(*run, 10.0F);
    EXPECT_EQ(store.RootWrites(), 1);
    Play(*run, SudokuApp::kPlaySavePeriod);
    EXPECT_EQ(store.RootWrites(), 2);
}

TEST_F(ProgressSavesTest, AHangUpQuitsTheRunWithItsSave)
{
    ASSERT_EQ(::raise(SIGHUP), 0);  // without a handler this would end the test process
    run->Harness().Advance(0.1F);
    EXPECT_TRUE(run->Harness().QuitRequested());
    EXPECT_EQ(store.RootWrites(), 1);
}

// --- a SIGKILL right after each save ---------------------------------------------------------

constexpr std::int32_t kMarker = 4711;  // a play count no run reaches, set just before the trigger

struct KillCase {
    const char* name;
    std::function<void(GameRun&)> trigger;
    bool endsByItself;  // the trigger ends the process (exit): nothing to kill
};

// Runs in the child: a game on the store at `path`, the marker, the trigger, then a byte on the
// pipe and a wait for the kill.
[[noreturn]] void RunUntilKilled(const std::filesystem::path& path, const KillCase& c, int readyPipe)
{
    auto opened = zp::store::SqliteStore::Open(path);
    if (!opened) {
        _exit(3);
    }
    if (!opened.Value()->Set(GameData::DataKey(), kReturningPlayer)) {
        _exit(3);
    }
    GameRun run(*opened.Value());
    run.FinishLoading();
    StartEasyGame(run);
    if (::testing::Test::HasFatalFailure()) {
        _exit(4);
    }
    GameData::Instance().PlayCount = kMarker;
    c.trigger(run);
    const char ready = 'r';
    if (::write(readyPipe, &ready, 1) != 1) {
        _exit(5);
    }
    for (;;) {
        ::pause();
    }
}

TEST(ProgressSavesKillTest, ASigkillRightAfterEachSaveKeepsTheGameInProgress)
{
    const KillCase cases[] = {
        {"focus lost", [](GameRun& run) { run.Harness().Signals().Emit(LifecycleEvent::FocusLost); }, false},
        {"pause dialog",
         [](GameRun& run) {
             (void)run.Harness().Tap("TopArea/PauseButton");
             run.Harness().Advance(0.1F);
         },
         false},
        {"period of play", [](GameRun& run) { Play(run, SudokuApp::kPlaySavePeriod + 1.0F); }, false},
        {"hang-up",
         [](GameRun& run) {
             ::raise(SIGHUP);
             run.Harness().Advance(0.1F);
         },
         false},
        {"exit without a quit", [](GameRun&) { std::exit(1); }, true},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        zp::testing::TempFolder folder;
        const auto path = folder / "store.db";
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            RunUntilKilled(path, c, fds[1]);
        }
        ::close(fds[1]);
        char ready = 0;
        const bool signalled = ::read(fds[0], &ready, 1) == 1;
        ::close(fds[0]);
        EXPECT_EQ(signalled, !c.endsByItself);
        if (signalled) {
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (c.endsByItself) {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 1);
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << "the run stopped by itself with " << status;
        }

        auto store = zp::store::SqliteStore::Open(path);
        ASSERT_TRUE(store) << store.GetError().message;
        const auto text = store.Value()->Get(GameData::DataKey());
        ASSERT_TRUE(text && text.Value()) << "nothing was saved";
        const auto stored = ReadRecordText<GameData>(*text.Value());
        ASSERT_TRUE(stored) << "the saved record cannot be read";
        EXPECT_EQ(stored->PlayCount, kMarker);
        EXPECT_EQ(stored->currentPlayData.difficulty, SudoDifficulty::Easy);
        EXPECT_FALSE(stored->currentPlayData.resource_table.empty());
    }
}

}  // namespace
}  // namespace Zelto::Sudoku
