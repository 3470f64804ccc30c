// Start-up: first and second start, the saves on pause and quit, the loading screen's dress and a bundle that fails.
#include <gtest/gtest.h>

#include <fstream>

#include "content/audio/audio_helper.hpp"
#include "platform/device/screen_sleep.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "screens/start/sudoku_app.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

using GameFrame::Common::SystemLanguage;
using testing::CountingStore;
using testing::GameRun;
using testing::kReturningPlayer;
using testing::RunSettings;
using testing::StoreRecord;
namespace zp = zs::platform;

// Counts the reminder scheduling that the seam would hand to the notification service.
class SeamCounter {
public:
    // A run that keeps the counter behind the seam instead of the desktop's services.
    static RunSettings Settings()
    {
        RunSettings settings;
        // With the desktop's services on, the run would not keep the counter's callbacks, and both
        // counts would say nothing about the app.
        settings.desktopServices = false;
        return settings;
    }
    SeamCounter()
    {
        // The first two of the six callbacks are counted and the other four stay empty. Both
        // lambdas hold this object's address, so the counter must stay in place while it is
        // installed.
        GameFrame::Common::ServicesSeam::Install({[this] { ++registered; }, [this] { ++scheduled; }, {}, {}, {}, {}});
    }
    // Empty callbacks replace the counting ones, so nothing can call into a destroyed counter and
    // the next test starts without it.
    ~SeamCounter() { GameFrame::Common::ServicesSeam::Install({}); }
    // A copy would be counted into by nobody, and its destructor would take the original's
    // callbacks out of the seam.
    SeamCounter(const SeamCounter&) = delete;
    SeamCounter& operator=(const SeamCounter&) = delete;
    int registered = 0;
    int scheduled = 0;
};

TEST(StartUpTest, AFirstStartOpensTheTutorialAndTheNextStartTheHomeScreen)
{
    // The store outlives both runs: what the second start knows about the tutorial can come from
    // nowhere but the record written by the first.
    CountingStore store;
    {
        GameRun run(store);
        run.FinishLoading();
        EXPECT_EQ(run.TopScene(), "GuideScene");
        EXPECT_TRUE(GameData::Instance().has_show_rule);  // set at once: the tutorial opens by itself only once
        EXPECT_EQ(GameData::Instance().first_open_time, Date(2026, 12, 22));
        EXPECT_EQ(store.RootWrites(), 0);  // nothing is written while the game runs
        run.Harness().Signals().Emit(zp::frame::LifecycleEvent::Paused);
        EXPECT_EQ(store.RootWrites(), 1);
    }
    GameRun again(store);
    again.FinishLoading();
    EXPECT_EQ(again.TopScene(), "MainScene");
    EXPECT_TRUE(again.IsActive("Home/GameState/New"));
    EXPECT_FALSE(again.IsActive("Challenge"));
}

// A pause is saved when the app goes from running to paused, not at each report. Pause, resume,
// pause makes two such changes and so two saves; the quit then adds a third. A resume alone saves
// nothing, which leaves the quit's save as the first.
TEST(StartUpTest, APauseSavesOnceHoweverOftenItIsReportedAndQuitSavesToo)
{
    const struct {
        const char* name;
        std::vector<bool> pauses;
        int saves;
    } cases[] = {
        {"one pause", {true}, 1},
        {"pause twice", {true, true}, 1},
        {"pause, resume, pause", {true, false, true}, 2},
        {"resume only", {false}, 0},
    };
    for (const auto& c : cases) {
        CountingStore store;
        StoreRecord(store, kReturningPlayer);
        GameRun run(store);
        run.FinishLoading();
        // Straight to the components, so the app's own check is tested, not the signals' filter.
        for (bool pause : c.pauses) {
            run.World().NotifyPause(pause);
        }
        EXPECT_EQ(store.RootWrites(), c.saves) << c.name;
        // The quit saves even when the app is already paused and its last pause has been saved.
        run.Harness().Signals().Emit(zp::frame::LifecycleEvent::QuitRequested);
        EXPECT_EQ(store.RootWrites(), c.saves + 1) << c.name;
    }
}

TEST(StartUpTest, APauseTwiceLeavesTheLeaveTimeOfTheFirst)
{
    CountingStore store;
    GameRun run(store);
    run.FinishLoading();
    SudokuApp* app = run.Session().App();
    ASSERT_NE(app, nullptr);
    auto now = std::chrono::system_clock::time_point{} + std::chrono::hours(1);
    // The clock reads the local variable by reference, so moving it forward below moves the app's
    // time without waiting.
    app->SetClock([&now] { return now; });
    run.World().NotifyPause(true);
    const auto left = app->_LeaveTime;
    now += std::chrono::minutes(5);
    run.World().NotifyPause(true);
    // Had the second report been taken as a new pause, the leave time would now be five minutes
    // later and the time away would be counted too short.
    EXPECT_EQ(app->_LeaveTime, left);
    EXPECT_TRUE(app->isPause);
}

// Bundles stay loaded for the rest of a run; a test that needs the loading itself starts without them.
void ForgetBundles()
{
    for (const char* bundle : SudokuApp::kBundles) {
        // Removal goes by name through the app's own list, so a bundle added to that list is
        // forgotten here too.
        GameFrame::Common::LoaderHelper::Instance().Bundles().Remove(bundle);
    }
}

TEST(StartUpTest, AQuitDuringLoadingSavesAndSchedulesNoReminder)
{
    // Must come before the run is built: with the bundles of an earlier test still loaded, the
    // loading screen could be gone before the pause and quit arrive.
    ForgetBundles();
    // Declared before the run and so destroyed after it; anything the run does while it ends still
    // finds a living counter.
    SeamCounter seam;
    CountingStore store;
    GameRun run(store, SeamCounter::Settings());
    // A single frame at 60 per second brings up the loading screen and leaves the loading
    // unfinished.
    run.Harness().Advance(1.0F / 60.0F);
    ASSERT_EQ(run.TopScene(), "LoadScene");
    run.World().NotifyPause(true);
    run.Harness().Signals().Emit(zp::frame::LifecycleEvent::QuitRequested);
    // One write for the pause and one for the quit: saving does not wait for the start to finish,
    // while registering and scheduling reminders does.
    EXPECT_EQ(store.RootWrites(), 2);
    EXPECT_EQ(seam.scheduled, 0);
    EXPECT_EQ(seam.registered, 0);
}

TEST(StartUpTest, OnceStartedFocusLossPauseAndQuitScheduleTheReminders)
{
    SeamCounter seam;
    CountingStore store;
    StoreRecord(store, kReturningPlayer);
    GameRun run(store, SeamCounter::Settings());
    run.FinishLoading();
    EXPECT_EQ(seam.registered, 1);
    run.World().NotifyFocus(false);
    run.World().NotifyPause(true);
    run.Harness().Signals().Emit(zp::frame::LifecycleEvent::QuitRequested);
    // Focus loss, pause and quit each schedule once, although they follow one another with no
    // return to the game in between. Registration, by contrast, happens once, at the start.
    EXPECT_EQ(seam.scheduled, 3);
}

TEST(StartUpTest, AtQuitTheRecordIsWrittenBeforeTheRemindersAreScheduled)
{
    CountingStore store;
    StoreRecord(store, kReturningPlayer);
    // Minus one means the callback never ran, which the final check can tell apart from a callback
    // that ran before any write (0).
    int writtenWhenScheduled = -1;
    // The callback notes the write count at the moment of scheduling. It refers to the store and
    // the local above, so both are declared outside the run's block and the seam is emptied once
    // the run is over.
    GameFrame::Common::ServicesSeam::Install({{}, [&] { writtenWhenScheduled = store.RootWrites(); }, {}, {}, {}, {}});
    {
        GameRun run(store, SeamCounter::Settings());
        run.FinishLoading();
        run.Harness().Signals().Emit(zp::frame::LifecycleEvent::QuitRequested);
        EXPECT_EQ(store.RootWrites(), 1) << "one save at quit";
    }
    GameFrame::Common::ServicesSeam::Install({});
    EXPECT_EQ(writtenWhenScheduled, 1) << "a kill while the reminders are scheduled would take the quit's save";
}

// An empty setData must give the defaults, a screen kept awake and full volume. In the second case
// screen_sleep is true, which lets the screen sleep, and voice is false, which brings the volume
// to 0. Touch handling and frame rate do not depend on the record.
TEST(StartUpTest, TheStartAppliesScreenSleepAndSoundFromTheSettings)
{
    const struct {
        const char* settings;
        bool awake;
        float volume;
    } cases[] = {
        {R"({})", true, 1.0F},
        {R"({"screen_sleep":true,"voice":false})", false, 0.0F},
    };
    for (const auto& c : cases) {
        CountingStore store;
        StoreRecord(store, std::string(R"({"first_open_time":{"year":2026,"month":12,"day":1},"setData":)") +
                               c.settings + "}");
        GameRun run(store);
        run.FinishLoading();
        EXPECT_EQ(zp::device::ScreenKeptAwake(), c.awake) << c.settings;
        EXPECT_EQ(GameFrame::Common::AudioHelper::Instance().GameVolume(), c.volume) << c.settings;
        EXPECT_FALSE(run.World().MultiTouch());
        EXPECT_EQ(run.Harness().Clock().TargetFrameRate(), 60);
    }
}

// The four Japanese and Chinese settings share one title, Russian has its own, and Korean takes
// the same Latin title as English.
TEST(StartUpTest, TheLoadingTitleFollowsTheDeviceLanguage)
{
    const struct {
        SystemLanguage language;
        const char* title;
    } cases[] = {
        {SystemLanguage::Japanese, "数独"},           {SystemLanguage::ChineseSimplified, "数独"},
        {SystemLanguage::ChineseTraditional, "数独"}, {SystemLanguage::Chinese, "数独"},
        {SystemLanguage::Korean, "Sudoku"},           {SystemLanguage::Russian, "Судоку"},
        {SystemLanguage::English, "Sudoku"},
    };
    for (const auto& c : cases) {
        CountingStore store;
        RunSettings settings;
        settings.language = c.language;
        GameRun run(store, settings);
        // The title belongs to the loading screen, so it is read after one frame and not after
        // FinishLoading.
        run.Harness().Advance(1.0F / 60.0F);
        auto* title = run.Harness().Find("LoadingScene/Root/AppName")->GetComponent<zp::Text>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Content(), c.title) << static_cast<int>(c.language);
    }
}

TEST(StartUpTest, TheStoredThemeChoosesTheLoadingPictureFromTheFirstFrame)
{
    const struct {
        int theme;
        // Theme 7 has no picture of its own and falls back to that of theme 0, so an out-of-range
        // number in the record still gives a loading screen.
        const char* picture;
    } cases[] = {{0, "bg_6.png"}, {1, "bg_14.png"}, {2, "bg_16.png"}, {7, "bg_6.png"}};
    for (const auto& c : cases) {
        CountingStore store;
        StoreRecord(store, R"({"theme":)" + std::to_string(c.theme) + "}");
        GameRun run(store);
        run.Harness().Advance(1.0F / 60.0F);
        auto* back = run.Harness().Find("LoadingScene/Root/Back")->GetComponent<zp::Image>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Sprite(), c.picture) << c.theme;
    }
}

// The window's start reads the record and decodes the picture before the loading screen exists:
// the loading screen must still show the stored theme's picture, from the same single read.
TEST(StartUpTest, ThePictureDecodedAheadIsTheStoredThemesAndTheRecordIsReadOnce)
{
    const struct {
        int theme;
        const char* picture;
    } cases[] = {{0, "bg_6.png"}, {2, "bg_16.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        CountingStore store;
        StoreRecord(store, R"({"theme":)" + std::to_string(c.theme) + "}");
        RunSettings settings;
        settings.decodeAhead = true;
        GameRun run(store, settings);
        run.Harness().Advance(1.0F / 60.0F);
        auto* back = run.Harness().Find("LoadingScene/Root/Back")->GetComponent<zp::Image>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Sprite(), c.picture);
        // Reads are counted per key. A second read here would mean that the loading screen fetched
        // the record again instead of using what the decoding ahead had read.
        EXPECT_EQ(store.reads[GameData::DataKey()], 1);
        EXPECT_EQ(GameData::Instance().theme, static_cast<Theme>(c.theme));
    }
}

TEST(StartUpTest, ABundleThatCannotBeReadIsNamedOnTheLoadingScreenAndEndsTheRunWithAFailure)
{
    const std::filesystem::path folder = std::filesystem::path(ZS_BINARY_DIR) / "flow-no-data-bundle";
    // Leftovers of an interrupted run have to go first: copy_file fails when its target already
    // exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Android");
    const std::filesystem::path built = std::filesystem::path(ZS_BINARY_DIR) / "StreamingAssets/Android";
    // The local bundle is a good copy, so the loading can fail on the data bundle alone and the
    // message has one name to give.
    std::filesystem::copy_file(built / "local.assetbundle", folder / "Android/local.assetbundle");
    {
        // The block closes the stream, which puts the text on disk before the run tries to read it
        // as a bundle.
        std::ofstream broken(folder / "Android/data.assetbundle");
        broken << "not a bundle";
    }
    // A data bundle still loaded from an earlier test would be used as it is, and the broken file
    // would never be opened.
    ForgetBundles();
    CountingStore store;
    RunSettings settings;
    settings.streamingAssets = folder;
    {
        GameRun run(store, settings);
        run.FinishLoading(1.0F);
        EXPECT_EQ(run.Session().ExitCode(), 1);
        EXPECT_TRUE(run.Harness().QuitRequested());
        // The failure leaves the loading screen on top, since the message naming the file is shown
        // there.
        EXPECT_EQ(run.TopScene(), "LoadScene");
        auto* message = run.Harness().Find("LoadingScene/Root/Message")->GetComponent<zp::Text>();
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->GetElement().ActiveInHierarchy());
        EXPECT_NE(message->Content().find("data.assetbundle"), std::string::npos) << message->Content();
    }
    // Whatever this run loaded came from the temporary folder; later tests must load their bundles
    // anew from the regular one.
    ForgetBundles();
    std::filesystem::remove_all(folder);
}

TEST(StartUpTest, AStoreThatCannotBeReadIsNoFirstStartAndIsNeverWrittenOver)
{
    CountingStore store;
    StoreRecord(store, kReturningPlayer);
    // Set after the record is stored: the progress exists but cannot be seen. Taking that for an
    // empty store would open the tutorial and let the next save replace the player's record.
    store.fail_reads = true;
    GameRun run(store);
    run.FinishLoading();
    const auto& scenes = GameFrame::Scenes::MySceneManager::Instance().scenes;
    ASSERT_GE(scenes.size(), 2U);
    EXPECT_EQ(scenes[scenes.size() - 2]->ClassName(), "MainScene") << "under the notice that says so";
    run.World().NotifyPause(true);
    run.Harness().Signals().Emit(zp::frame::LifecycleEvent::QuitRequested);
    // Neither the pause nor the quit may write, although both do in a normal run. The price is the
    // failing exit code checked next.
    EXPECT_EQ(store.RootWrites(), 0);
    EXPECT_EQ(run.Session().ExitCode(), 1) << "nothing of this run was saved";
}

}  // namespace
}  // namespace Zelto::Sudoku
