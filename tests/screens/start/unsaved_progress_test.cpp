// Progress that cannot be saved is said to the player: a store that can only be read, one that
// cannot be opened, a damaged store file set aside, a save the store refuses while the game runs,
// and a refused save at quit, which fails the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/localization_helper.hpp"
#include "platform/store/sqlite_store.hpp"
#include "platform/store/unusable_store.hpp"
#include "platform/store/write_behind_store.hpp"
#include "platform/view/text.hpp"
#include "records/format/record_text.hpp"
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
using zp::frame::LifecycleEvent;

// An empty result means that no box is on top, or that it has no text. Tests compare with an empty
// string to show that no notice was given.
std::string Shown(const GameRun& run)
{
    if (run.TopScene() != "MessageBox") {
        return {};
    }
    const zp::Element* content = run.Find("Back/Content");
    const auto* text = content != nullptr ? content->GetComponent<zp::Text>() : nullptr;
    return text != nullptr ? text->Content() : std::string();
}

// The ASSERT leaves this helper but not the test that called it, so callers check the top scene or
// the next text themselves. The wait lets the box go before anything else is read.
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
        // The writable store lives in this block alone and is closed before the same file is
        // opened for reading.
        auto saved = zp::store::SqliteStore::Open(path);
        ASSERT_TRUE(saved.Ok()) << saved.GetError().message;
        ASSERT_TRUE(saved.Value()->Set(
            GameData::DataKey(),
            R"({"first_open_time":{"year":2026,"month":12,"day":1},"has_show_rule":true,"PlayCount":37})"));
    }
    auto store = zp::store::SqliteStore::OpenReadOnly(path);
    ASSERT_TRUE(store.Ok()) << store.GetError().message;
    RunSettings settings;
    // The run learns from this setting that the store is read-only, so the notice can come at the
    // start, before any save has been tried.
    settings.storeReadOnly = true;
    GameRun run(*store.Value(), settings);
    run.FinishLoading();
    run.Harness().Advance(0.5F);
    // The stored 37 shows that the old progress is really played from and not replaced by a fresh
    // record.
    EXPECT_EQ(GameData::Instance().PlayCount, 37);
    EXPECT_EQ(Shown(run), Text("SavedData_ReadOnly"));
    CloseTheBox(run);
    ASSERT_EQ(run.TopScene(), "MainScene");

    testing::StartEasyGame(run);
    // A started game gives the focus loss something new to save. That save cannot succeed, yet no
    // second box may appear.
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
    // Each call flips the sound setting, so the record differs from the last one and there is
    // something to save. Focus is regained first because a loss reported while focus is already
    // lost would be no change.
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

    // The sequence is refused (told), refused (silent), saved, refused (told). The save that works
    // in the middle is what makes the next failure news again.
    store.fail_writes = false;
    loseFocusAfterAChange();
    store.fail_writes = true;
    loseFocusAfterAChange();
    EXPECT_EQ(Shown(run), Text("SavedData_NotSaved")) << "failing again after a save that worked";
    // Refused saves during play do not fail the run by themselves; the exit code is decided at
    // quit, which has not happened yet.
    EXPECT_EQ(run.Session().ExitCode(), 0);
}

TEST(UnsavedProgressTest, ASaveWrittenBehindTheFrameLandsAndItsFailureIsSaid)
{
    auto owned = std::make_unique<CountingStore>();
    // The reference stays valid after the move below, since moving the pointer changes the owner
    // and not the object. Through it the test reads what reached the inner store and makes its
    // writes fail.
    CountingStore& disk = *owned;
    StoreRecord(disk, kReturningPlayer);
    zp::store::WriteBehindStore store(std::move(owned));
    GameRun run(store);
    run.FinishLoading();
    testing::StartEasyGame(run);
    GameData::Instance().PlayCount = 4711;
    run.Harness().Signals().Emit(LifecycleEvent::FocusLost);
    // Waits for the pending write; without it the read below could still find the old record.
    store.Settle();
    const auto saved = ReadRecordText<GameData>(*disk.Get(GameData::DataKey()).Value());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PlayCount, 4711);

    disk.fail_writes = true;
    GameData::Instance().PlayCount = 4712;
    run.Harness().Signals().Emit(LifecycleEvent::FocusGained);
    run.Harness().Signals().Emit(LifecycleEvent::FocusLost);
    // The failure has to be known before the frames run: settling finishes the refused write, and
    // advancing then gives the game the frames to show the box.
    store.Settle();
    run.Harness().Advance(0.5F);
    EXPECT_EQ(Shown(run), Text("SavedData_NotSaved"));
    CloseTheBox(run);
    run.Harness().Signals().Emit(LifecycleEvent::QuitRequested);
    EXPECT_EQ(run.Session().ExitCode(), 1) << "the quit's own save was refused too";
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
        // A refused write is counted as well, so both cases show one attempt and differ in the
        // exit code alone.
        EXPECT_EQ(store.RootWrites(), 1);
        EXPECT_EQ(run.Session().ExitCode(), refused ? 1 : 0);
    }
}

// What is shown over the first screen, the screen under it, and the run's exit code at quit.
struct Told {
    std::string text;
    std::string below;
    int exitCode = -1;
};

// The order matters: the notice is read before the box is closed, the screen below once it is
// gone, and the exit code after the quit. The extra half second in between would reveal a second
// notice.
Told StartAndQuit(zp::store::KeyValueStore& store, const RunSettings& settings)
{
    GameRun run(store, settings);
    run.FinishLoading();
    run.Harness().Advance(0.5F);
    Told told{Shown(run), "", -1};
    CloseTheBox(run);
    told.below = run.TopScene();
    run.Harness().Advance(0.5F);
    EXPECT_EQ(Shown(run), "") << "told once";
    run.Harness().Signals().Emit(LifecycleEvent::QuitRequested);
    told.exitCode = run.Session().ExitCode();
    return told;
}

TEST(UnsavedProgressTest, AStoreThatCannotBeOpenedIsSaidAndItsQuitFailsTheRun)
{
    // A store file is there (a folder, a pipe, a device): it may hold progress, so this is no first start.
    zp::store::UnusableStore there("store.db is a folder", true);
    // The second argument of the store, true here, says that something exists in its place. That
    // leads to the home screen and the unreadable notice; with false below, the same kind of store
    // leads to the tutorial.
    const Told unreadable = StartAndQuit(there, {});
    EXPECT_EQ(unreadable.text, Text("SavedData_Unreadable"));
    EXPECT_EQ(unreadable.below, "MainScene");
    EXPECT_EQ(unreadable.exitCode, 1);

    // No store file, and the folder cannot hold one: a first start that cannot be saved.
    zp::store::UnusableStore none("the data folder cannot be written", false);
    RunSettings readOnly;
    readOnly.storeReadOnly = true;
    const Told firstStart = StartAndQuit(none, readOnly);
    EXPECT_EQ(firstStart.text, Text("SavedData_ReadOnly"));
    EXPECT_EQ(firstStart.below, "GuideScene");
    EXPECT_EQ(firstStart.exitCode, 1);
}

TEST(UnsavedProgressTest, AReadOnlyStoreWhoseLatestSavesCouldNotBeReadSaysTheProgressIsOlder)
{
    CountingStore store;
    StoreRecord(store, kReturningPlayer);
    // Makes the store refuse writes as a read-only one would, after the player's record has been
    // put in.
    store.fail_writes = true;
    RunSettings settings;
    settings.storeReadOnly = true;
    settings.storeMissesRecentSaves = true;
    const Told told = StartAndQuit(store, settings);
    // Both messages share one box, parted by an empty line, so the player closes a single notice.
    EXPECT_EQ(told.text, Text("SavedData_ReadOnly") + "\n\n" + Text("SavedData_RecentUnread"));
    EXPECT_EQ(told.below, "MainScene");
    EXPECT_EQ(told.exitCode, 1);
}

TEST(UnsavedProgressTest, ADamagedStoreFileSetAsideIsToldWithWhereItIsKeptInThePlayersLanguage)
{
    const std::string copy = "/home/player/.local/share/zelto-sudoku/store.db.damaged-20270103-070102";
    for (const auto language :
         {GameFrame::Common::SystemLanguage::English, GameFrame::Common::SystemLanguage::German}) {
        SCOPED_TRACE(static_cast<int>(language));
        CountingStore fresh;
        RunSettings settings;
        settings.language = language;
        settings.storeDamagedCopy = copy;
        const Told told = StartAndQuit(fresh, settings);
        EXPECT_EQ(told.text, GameFrame::Common::LocalizationHelper::FormatText("SavedData_StoreDamaged", copy));
        // The comparison above takes its text from the same localization, so it would also hold if
        // a translation had no place for the path. This check makes sure the path is really there.
        EXPECT_NE(told.text.find(copy), std::string::npos);
        EXPECT_EQ(told.below, "GuideScene") << "the fresh store is a first start";
        // The fresh store accepts the quit's save, so a damaged file set aside does not fail the
        // run.
        EXPECT_EQ(told.exitCode, 0);
    }
}

// The whole way from the command line: a pipe where the store would be.
TEST(UnsavedProgressTest, TheGameRunOnAPipeForAStoreSaysSoAndExitsWithAFailure)
{
    zp::testing::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "store.db").c_str(), 0600), 0);
    // The expected sentence is read from the game's own English texts, so rewording it there does
    // not break the script.
    std::ifstream english(std::filesystem::path(ZS_SOURCE_DIR) / "assets/local/Localizations/English.json");
    const std::string unreadable = nlohmann::json::parse(english).at("SavedData_Unreadable");
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // before the game is started.
    std::ofstream(folder / "quit.script") << "wait 3\nexpect Back/Content text \"" << unreadable << "\"\nquit\n";
    const std::string command = std::string(ZS_BINARY_DIR) + "/zelto-sudoku --headless --data-dir " +
                                folder.Path().string() + " --script " + (folder / "quit.script").string() + " 2>" +
                                (folder / "stderr.txt").string();
    const int status = std::system(command.c_str());
    // The exit status has a meaning only for a process that ended by itself, not for one killed by
    // a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream err(folder / "stderr.txt");
    const std::string said(std::istreambuf_iterator<char>(err), {});
    EXPECT_NE(said.find("the progress of this run could not be saved"), std::string::npos) << said;
    // An exit code of 1 alone could also come from a failed script step. The message about unsaved
    // progress must be there, and no complaint about the expect line.
    EXPECT_EQ(said.find("expect"), std::string::npos) << said;
    // The pipe must still be a pipe: the game may not replace what it finds in the store's place
    // with a file of its own.
    EXPECT_EQ(std::filesystem::status(folder / "store.db").type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace Zelto::Sudoku
