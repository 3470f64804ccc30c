// SudokuApp: the start-up sequence, the first screen and the two saves of the root record.
#include "screens/start/sudoku_app.hpp"

#include "content/audio/audio_helper.hpp"
#include "content/current_culture.hpp"
#include "content/localization_helper.hpp"
#include "core/records/game_data.hpp"
#include "platform/device/screen_sleep.hpp"
#include "platform/log.hpp"
#include "records/challenge_data.hpp"
#include "records/statistics_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/start/first_screen.hpp"
#include "screens/start/game_clock.hpp"
#include "screens/start/load_scene.hpp"
#include "services/services_seam.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Common::LoaderHelper;
using GameFrame::Common::ServicesSeam;
using GameFrame::Scenes::BaseScene;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;
using GameFrame::Scenes::SceneState;

std::string BundleFailureMessage(const LoaderHelper::BundleFailure& failure)
{
    return "The game cannot start: " + failure.file + " cannot be read.\n" + failure.message;
}

void SudokuApp::OnAppStart()
{
    Program::OnAppStart();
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
    if (failed_) {
        return;  // the first bundle that failed is the one named
    }
    failed_ = true;
    if (auto* loading = dynamic_cast<LoadScene*>(GetWorld().FindComponentById(loading_))) {
        loading->ShowFailure(BundleFailureMessage(failure));
    }
    if (wiring_.bundleFailed) {
        wiring_.bundleFailed(failure);
    }
}

void SudokuApp::OnBundlesLoaded()
{
    has_Init = true;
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
    // A store that could not be read is not a first start: the player goes home, and nothing is saved.
    if (GameData::LastLoad().outcome == LoadOutcome::ReadFailed) {
        zp::log::Error("the saved data could not be read; this run starts from defaults and saves nothing");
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
    const SetData& settings = SetData::Instance();
    zp::device::SetScreenAwake(!settings.screen_sleep);
    GameFrame::Common::AudioHelper::Instance().SetVolume(settings.voice ? 1.0F : 0.0F);
    StatisticsData::Instance().ResetWeek(GameClock());
}

void SudokuApp::OnAppResume()
{
    Program::OnAppResume();
    SaveRoot("pause");
}

void SudokuApp::OnAppActive(TimeSpan timeSpan) { Program::OnAppActive(timeSpan); }

void SudokuApp::OnAppExit()
{
    Program::OnAppExit();
    SaveRoot("quit");
}

void SudokuApp::SaveRoot(const char* moment)
{
    if (!GameData::Instance().SaveData()) {
        zp::log::Error(std::string("the saved data was not written at ") + moment +
                       (SavingRefused(GameData::LastLoad().outcome)
                            ? ": the stored data could not be read and is left as it was"
                            : ": the store refused the write"));
    }
}

}  // namespace Zelto::Sudoku
