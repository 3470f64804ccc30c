// SudokuApp: the start-up sequence, the first screen and the two saves of the root record.
#include "screens/start/sudoku_app.hpp"

#include <cstdlib>

#include "content/current_culture.hpp"
#include "content/localization_helper.hpp"
#include "core/services_seam.hpp"
#include "gameui/game_clock.hpp"
#include "gameui/message_box.hpp"
#include "gameui/player_notices.hpp"
#include "platform/log.hpp"
#include "records/challenge_data.hpp"
#include "records/root/game_data.hpp"
#include "records/statistics_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/options/setting_rows.hpp"
#include "screens/start/first_screen.hpp"
#include "screens/start/load_scene.hpp"
#include "screens/start/saved_data_notice.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Common::LoaderHelper;
using GameFrame::Common::ServicesSeam;
using GameFrame::Scenes::BaseScene;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;
using GameFrame::Scenes::SceneState;

namespace {

// The component of the run in progress, between its start and its quit (or its destruction).
SudokuApp* g_running = nullptr;

// exit() without a quit: Xlib ends the process this way when the display connection is lost
// (the X server stopped, the window manager killed the client).
void SaveAtExit()
{
    if (g_running != nullptr) {
        g_running->SaveOnExit();
    }
}

}  // namespace

SudokuApp::~SudokuApp()
{
    if (g_running == this) {
        g_running = nullptr;
    }
}

std::string BundleFailureMessage(const LoaderHelper::BundleFailure& failure)
{
    return "The game cannot start: " + failure.file + " cannot be read.\n" + failure.message;
}

std::string TemplateFailureMessage(std::string_view file, const std::string& why)
{
    return "The game cannot go on: the screen " + std::string(file) + " cannot be read.\n" + why;
}

void SudokuApp::OnAppStart()
{
    Program::OnAppStart();
    ForgetPlayerNotices();
    // The records are in use by now, so their storage outlives this handler.
    static const bool hooked = std::atexit(&SaveAtExit) == 0;
    if (!hooked) {
        zp::log::Warning("no save at an unexpected exit: atexit refused the handler");
    }
    g_running = this;
    // The released game keeps only errors: they tell of data that could not be read or kept.
    if (!wiring_.keepLog) {
        zp::log::SetLevel(zp::log::Level::Error);
    }
    auto* loading = MySceneManager::Instance().Navigation<LoadScene>(LoadScene::kTemplate);
    if (loading == nullptr) {
        zp::log::Error("the loading screen is missing from the built-in resources; loading without it");
        LoadBundles();
        return;
    }
    loading_ = loading->Id();
    loading->OnStart();
    // From here on the loading screen can say why the game cannot go on.
    MySceneManager::Instance().SetTemplateFailureHandler(
        [this](std::string_view file, const std::string& why) { OnTemplateFailed(file, why); });
    loading->AddSceneListener([this](SceneState state, BaseScene&) {
        if (state == SceneState::Opened) {
            LoadBundles();
        }
    });
}

void SudokuApp::LoadBundles()
{
    const std::vector<std::string> bundles(kBundles.begin(), kBundles.end());
    LoaderHelper::Instance().LoadBundles(
        bundles, [this] { OnBundlesLoaded(); },
        [this](const LoaderHelper::BundleFailure& failure) { OnBundleFailed(failure); });
}

void SudokuApp::OnBundleFailed(const LoaderHelper::BundleFailure& failure)
{
    CannotGoOn(BundleFailureMessage(failure));
}

void SudokuApp::OnTemplateFailed(std::string_view file, const std::string& why)
{
    CannotGoOn(TemplateFailureMessage(file, why));
}

void SudokuApp::CannotGoOn(const std::string& message)
{
    if (failed_) {
        return;  // the first file that failed is the one named
    }
    failed_ = true;
    auto* loading = dynamic_cast<LoadScene*>(GetWorld().FindComponentById(loading_));
    if (loading == nullptr) {
        // Past the start, the loading screen is gone: it comes back, alone, to say why.
        loading = MySceneManager::Instance().Navigation<LoadScene>(LoadScene::kTemplate);
        if (loading != nullptr) {
            loading_ = loading->Id();
            loading->OnStart();
        }
    }
    if (loading != nullptr) {
        loading->ShowFailure(message);
    }
    if (wiring_.contentFailed) {
        wiring_.contentFailed(message);
    }
}

void SudokuApp::OnBundlesLoaded()
{
    has_Init = true;
    // The ripple's large picture decodes on a worker while the services start and the home screen
    // is built, instead of on the main thread in the loading screen's closing fade.
    if (GameData::Instance().has_show_rule || GameData::LastLoad().outcome == LoadOutcome::ReadFailed) {
        MainScene::DecodeRippleAhead(GetWorld());
    }
    ServicesSeam::RegisterNotification();
    ServicesSeam::InitFireBase();
    ServicesSeam::RegisterAds();
    ServicesSeam::InitializeMoregames();
    GameData& data = GameData::Instance();
    data.Init(GameClock());
    InitHelpInformation();
    ChallengeData::Instance().SetCurrentChallenge(GameClock().Today());
    OpenFirstScreen();
}

void SudokuApp::OpenFirstScreen()
{
    GameData& data = GameData::Instance();
    using GameFrame::Common::LocalizationHelper;
    for (const std::string& file : LocalizationHelper::UnreadableFiles()) {
        zp::log::Error("the language file " + file + " is missing or damaged; its texts come from English");
        PostPlayerNotice({"Language_Title", LocalizationHelper::FormatText("Language_FileDamaged", file)});
    }
    if (FoundDamage(GameData::LastLoad().outcome)) {
        zp::log::Error(DamageLogLine(GameData::LastLoad()));
        Tell(DamageNoticeText(GameData::LastLoad()));
    }
    if (wiring_.storeReadOnly) {
        zp::log::Error("the saved data can be read but not written: this run saves nothing");
        Tell(GameFrame::Common::LocalizationHelper::Text("SavedData_ReadOnly"));
    }
    if (wiring_.storeMissesRecentSaves) {
        zp::log::Error("the latest saves in the store's write-ahead log could not be read");
        Tell(GameFrame::Common::LocalizationHelper::Text("SavedData_RecentUnread"));
    }
    if (!wiring_.storeDamagedCopy.empty()) {
        Tell(GameFrame::Common::LocalizationHelper::FormatText("SavedData_StoreDamaged", wiring_.storeDamagedCopy));
    }
    // A store that could not be read is not a first start: the player goes home, and nothing is saved.
    if (GameData::LastLoad().outcome == LoadOutcome::ReadFailed) {
        zp::log::Error("the saved data could not be read; this run starts from defaults and saves nothing");
        Tell(GameFrame::Common::LocalizationHelper::Text("SavedData_Unreadable"));
        data.has_show_rule = true;
    }
    if (data.has_show_rule) {
        if (auto* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate, {},
                                                                          &SceneEffects::ColorFadeOutEffect)) {
            home->OnStart(false);
        }
        return;
    }
    data.has_show_rule = true;
    OpenTutorial(&SceneEffects::ColorFadeOutEffect);
}

void SudokuApp::InitHelpInformation()
{
    if (const auto* texts = GameFrame::Common::LocalizationHelper::Instance()) {
        GameFrame::Common::CurrentCulture::Set(texts->GetCultureInfo());
    }
    if (wiring_.setMultiTouch) {
        wiring_.setMultiTouch(false);
    }
    if (wiring_.setTargetFrameRate) {
        wiring_.setTargetFrameRate(60);
    }
    ApplyScreenSleep();
    ApplyVoice();
    StatisticsData::Instance().ResetWeek(GameClock());
}

void SudokuApp::OnAppResume()
{
    Program::OnAppResume();
    SaveRoot(SaveMoment::Pause);
}

void SudokuApp::OnAppActive(TimeSpan timeSpan) { Program::OnAppActive(timeSpan); }

void SudokuApp::OnApplicationQuit()
{
    // The record first, the reminders after: scheduling them writes and flushes a file of their
    // own, and a quit from a closed terminal is often followed within milliseconds by a kill.
    SaveRoot(SaveMoment::Quit);
    quitSaved_ = true;
    Program::OnApplicationQuit();
}

void SudokuApp::OnAppExit()
{
    Program::OnAppExit();
    if (!quitSaved_) {
        SaveRoot(SaveMoment::Quit);
    }
    if (g_running == this) {
        g_running = nullptr;
    }
}

void SudokuApp::OnApplicationFocus(bool focus)
{
    Program::OnApplicationFocus(focus);
    if (!focus) {
        SaveRoot(SaveMoment::FocusLost);
    }
}

void SudokuApp::Update(float deltaTime)
{
    Program::Update(deltaTime);
    if (has_Init) {
        WatchLateSaves();
        WatchPlay(deltaTime);
        TellPendingNotice();
    }
}

void SudokuApp::Tell(const std::string& notice)
{
    pendingNotice_ += (pendingNotice_.empty() || notice.empty() ? "" : "\n\n") + notice;
}

void SudokuApp::TellPendingNotice()
{
    // Over a screen once it has settled (opened, or shown again after a pop-up), so that its
    // opening does not carry the box away.
    const BaseScene* top = MySceneManager::Instance().TopScene();
    const bool settled = top != nullptr &&
                         (top->currentState == SceneState::Opened || top->currentState == SceneState::Showed);
    if (!settled || dynamic_cast<const LoadScene*>(top) != nullptr || dynamic_cast<const MessageBox*>(top) != nullptr) {
        return;
    }
    if (!pendingNotice_.empty()) {
        if (!ShowSavedDataNotice(pendingNotice_)) {
            zp::log::Error("the saved-data notice could not be shown: no message box template");
        }
        pendingNotice_.clear();
        return;
    }
    if (std::optional<PlayerNotice> notice = TakePlayerNotice()) {
        if (MessageBox* box = MessageBox::Show()) {
            box->OnNotice(notice->title_key, notice->text, "OK_button");
        } else {
            zp::log::Error("a notice could not be shown: no message box template");
        }
    }
}

void SudokuApp::WatchPlay(float deltaTime)
{
    const PlayData& game = PlayData::Instance();
    const bool playing = game.gameState == GameState::Playing;
    const bool sameGame = watchedGame_ == &game;
    const bool paused = sameGame && watchedPlaying_ && game.gameState == GameState::Pause;
    watchedGame_ = &game;
    watchedPlaying_ = playing;
    if (paused) {
        SaveRoot(SaveMoment::GamePaused);
        return;
    }
    if (!playing) {
        return;
    }
    playSinceSave_ += deltaTime;
    if (playSinceSave_ >= kPlaySavePeriod) {
        SaveRoot(SaveMoment::PlayPeriod);
    }
}

namespace {

const char* MomentName(SaveMoment moment)
{
    switch (moment) {
    case SaveMoment::Pause: return "pause";
    case SaveMoment::Quit: return "quit";
    case SaveMoment::FocusLost: return "focus lost";
    case SaveMoment::GamePaused: return "game paused";
    case SaveMoment::PlayPeriod: return "play period";
    case SaveMoment::Exit: return "exit";
    }
    return "save";
}

}  // namespace

void SudokuApp::SaveRoot(SaveMoment moment)
{
    const GameData& data = GameData::Instance();
    const bool always = moment == SaveMoment::Pause || moment == SaveMoment::Quit;
    // The record grows by a day at a time: the last save's size, with room, is this one's.
    std::string text = WriteRecordText(data, lastSaved_.size() + lastSaved_.size() / 8);
    playSinceSave_ = 0.0F;
    if (!always && text == lastSaved_) {
        return;  // nothing new since the last save
    }
    if (wiring_.storeReadOnly && moment != SaveMoment::Quit) {
        return;  // the player knows; the quit still tries, and fails the run
    }
    // The saves of a running game are handed to the store's writer, so that a long record (years
    // of daily challenges) does not hold a frame; pause, quit and exit write at once, since the
    // process may be suspended or end right after them.
    const bool later = moment == SaveMoment::FocusLost || moment == SaveMoment::GamePaused ||
                       moment == SaveMoment::PlayPeriod;
    const SaveOutcome outcome = GameData::SaveText(text, later);
    if (outcome == SaveOutcome::Refused) {
        if (SavingRefused(GameData::LastLoad().outcome)) {
            zp::log::Error(std::string("the saved data was not written at ") + MomentName(moment) +
                           ": the stored data could not be read and is left as it was");
            if (moment == SaveMoment::Quit && wiring_.quitSaveFailed) {
                wiring_.quitSaveFailed();  // the player was told at the start; the run still failed
            }
            return;
        }
        SaveFailed(moment);
        return;
    }
    lastSaved_ = std::move(text);
    if (outcome == SaveOutcome::Written) {
        toldNotSaved_ = false;  // a save handed over has landed only when the store says so
    }
    zp::log::Debug(
        std::string(outcome == SaveOutcome::HandedOver ? "handed over the save at " : "saved the progress at ") +
        MomentName(moment));
}

void SudokuApp::WatchLateSaves()
{
    const std::optional<bool> landed = GameData::TakeLateSaveOutcome();
    if (landed && *landed) {
        toldNotSaved_ = false;
    } else if (landed) {
        lastSaved_.clear();  // what is stored is older: the next save writes again
        SaveFailed(SaveMoment::PlayPeriod);
    }
}

void SudokuApp::SaveFailed(SaveMoment moment)
{
    zp::log::Error(std::string("the saved data was not written at ") + MomentName(moment) +
                   ": the store refused the write");
    if (moment == SaveMoment::Quit) {
        if (wiring_.quitSaveFailed) {
            wiring_.quitSaveFailed();
        }
        return;
    }
    if (!toldNotSaved_ && !wiring_.storeReadOnly) {
        toldNotSaved_ = true;
        Tell(GameFrame::Common::LocalizationHelper::Text("SavedData_NotSaved"));
    }
}

}  // namespace Zelto::Sudoku
