// Progress that cannot be saved is said to the player: a store that can only be read, a save the
// store refuses while the game runs, and a refused save at quit, which fails the run.
#include <gtest/gtest.h>

#include "content/localization_helper.hpp"
#include "platform/store/sqlite_store.hpp"
#include "platform/view/text.hpp"
#include "tests/platform/support/temp_folder.hpp"
#include "tests/screens/support/game_run.hpp"
#include "tests/screens/support/game_steps.hpp"

namespace Zelto::Sudoku {
namespace {

using testing::CountingStore;
using testing::GameRun;
using testing::kReturningPlayer;
using testing::RunSettings;
using testing::StoreRecord;
namespace zp = zs::platform;
using zp::app::LifecycleEvent;

// Plays whole runs against a store that refuses writes and checks what the player and the shell
// get to know: the message box on top of the screen stack and the session's exit code. Shown reads
// the box's text, and CloseTheBox taps it away so that a later Shown can tell a new box from the
// old one. Lifecycle events sent through the harness trigger the saves, FocusLost in mid-run and
// QuitRequested at the end. The store is declared before the GameRun in each test, because the
// run's destructor emits QuitRequested while the store must still exist.
std::string Shown(const GameRun& run)
{
    if (run.TopScene() != "MessageBox") {
        return {};
    }
    const zp::Element* content = run.Find("Back/Content");
    const auto* text = content != nullptr ? content->GetComponent<zp::Text>() : nullptr;
    return text != nullptr ? text->Content() : std::string();
}

// A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
void CloseTheBox(GameRun& run)
{
    ASSERT_TRUE(run.Harness().Tap("ButtonArea/OK/Image"));
    run.Harness().Advance(0.8F);
}

std::string Text(const char* key) { return GameFrame::Common::LocalizationHelper::Text(key); }

TEST(UnsavedProgressTest, AStoreThatCanOnlyBeReadIsPlayedFromAndSaidOnce)
{
    zp::testing::TempFolder folder;
    const auto path = folder / "store.db";
    {
        // The writable store goes out of scope with this block, before the same file is opened
        // again for reading only.
        auto saved = zp::store::SqliteStore::Open(path);
        ASSERT_TRUE(saved.Ok()) << saved.GetError().message;
        ASSERT_TRUE(saved.Value()->Set(
            GameData::DataKey(),
            R"({"first_open_time":{"year":2026,"month":12,"day":1},"has_show_rule":true,"PlayCount":37})"));
    }
    auto store = zp::store::SqliteStore::OpenReadOnly(path);
    ASSERT_TRUE(store.Ok()) << store.GetError().message;
    RunSettings settings;
    // GameRun hands this flag to the session's setup; the store's own mode does not set it.
    settings.storeReadOnly = true;
    GameRun run(*store.Value(), settings);
    run.FinishLoading();
    run.Harness().Advance(0.5F);
    EXPECT_EQ(GameData::Instance().PlayCount, 37);
    EXPECT_EQ(Shown(run), Text("SavedData_ReadOnly"));
    CloseTheBox(run);
    ASSERT_EQ(run.TopScene(), "MainScene");

    testing::StartEasyGame(run);
    run.Harness().Signals().Emit(LifecycleEvent::FocusLost);
    run.Harness().Advance(0.5F);
    EXPECT_EQ(Shown(run), "") << "told once, not at every save";
    run.Harness().Signals().Emit(LifecycleEvent::QuitRequested);
    EXPECT_EQ(run.Session().ExitCode(), 1);
}

TEST(UnsavedProgressTest, ASaveRefusedWhileTheGameRunsIsSaidOnceUntilASaveWorksAgain)
{
    CountingStore store;
    StoreRecord(store, kReturningPlayer);
    GameRun run(store);
    run.FinishLoading();
    testing::StartEasyGame(run);
    store.fail_writes = true;
    // Flipping voice gives every call a change to save, and FocusGained comes first so that each
    // FocusLost is a fresh loss of focus.
    auto loseFocusAfterAChange = [&run] {
        GameData::Instance().setData.voice = !GameData::Instance().setData.voice;
        run.Harness().Signals().Emit(LifecycleEvent::FocusGained);
        run.Harness().Signals().Emit(LifecycleEvent::FocusLost);
        run.Harness().Advance(0.5F);
    };
    loseFocusAfterAChange();
    EXPECT_EQ(Shown(run), Text("SavedData_NotSaved"));
    CloseTheBox(run);
    loseFocusAfterAChange();
    EXPECT_EQ(Shown(run), "") << "the player already knows";

    store.fail_writes = false;
    // This save goes through, which makes the next refusal news to the player again.
    loseFocusAfterAChange();
    store.fail_writes = true;
    loseFocusAfterAChange();
    EXPECT_EQ(Shown(run), Text("SavedData_NotSaved")) << "failing again after a save that worked";
    // The last save was refused, yet the code is still 0 because no quit has been requested.
    EXPECT_EQ(run.Session().ExitCode(), 0);
}

TEST(UnsavedProgressTest, OnlyASaveRefusedAtQuitFailsTheRun)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "saved");
        CountingStore store;
        StoreRecord(store, kReturningPlayer);
        GameRun run(store);
        run.FinishLoading();
        store.fail_writes = refused;
        run.Harness().Signals().Emit(LifecycleEvent::QuitRequested);
        // CountingStore counts a write before refusing it, so one attempt is expected in both
        // passes. StoreRecord cleared the count of its own write.
        EXPECT_EQ(store.RootWrites(), 1);
        EXPECT_EQ(run.Session().ExitCode(), refused ? 1 : 0);
    }
}

}  // namespace
}  // namespace Zelto::Sudoku
