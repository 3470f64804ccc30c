// PlayScene: the screens it opens: home, theme, pause, settings panel, failed and success.
#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "play/ends/failed_scene.hpp"
#include "play/ends/pause_scene.hpp"
#include "play/ends/success_scene.hpp"
#include "play/play_routes.hpp"
#include "play/screen/play_scene.hpp"
#include "records/root/game_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "services/ads/show_ad_timer.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::BaseScene;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;

// Opens the screens around a game and handles their failure to open. Once the play screen has
// opened, the listener closes the MainScene below it and runs the start animation, with an
// interstitial ad as its follow-up. Theme, pause and settings put the game back to Playing when
// they cannot be shown. Failing and winning are reached from Apply, and the failed dialog's answer
// comes back through Revive.
void PlayScene::AddSceneEvent()
{
    AddSceneListener([](GameFrame::Scenes::SceneState state, BaseScene& scene) {
        if (state != GameFrame::Scenes::SceneState::Opened) {
            return;
        }
        auto& manager = MySceneManager::Instance();
        // Walks a copy of the list, so that closing a scene cannot disturb the loop.
        for (BaseScene* below : std::vector<BaseScene*>(manager.scenes)) {
            if (below != &scene && below->ClassName() == "MainScene") {
                manager.Close(below);
            }
        }
        static_cast<PlayScene&>(scene).DoStartAni([] { GameFrame::Common::ShowAdTimer::ShowInterstitialAd(); });
    });
}

void PlayScene::OpenHome() { LeaveGameForHome(GameData::Instance().last_difficulty == SudoDifficulty::Challenge); }

void PlayScene::OpenTheme()
{
    // A theme screen that cannot open must not leave the game paused behind nothing.
    if (!OpenThemeChoice()) {
        ChangeGameState(GameState::Playing);
    }
}

void PlayScene::OpenPause()
{
    auto* pause = MySceneManager::Instance().Popup<PauseScene>(PauseScene::kTemplate, &SceneEffects::DownFadeInEffect);
    if (pause == nullptr) {
        ChangeGameState(GameState::Playing);
        return;
    }
    pause->OnStart();
}

void PlayScene::OpenSmallSetting()
{
    // The panel is opened with the gear element as an argument, so a missing gear counts as a
    // failure to open.
    zp::Element* gear = FindPart("TopArea/SetButton");
    if (gear == nullptr || !OpenSettingsPanel(PathRoot(), *gear)) {
        ChangeGameState(GameState::Playing);
    }
}

void PlayScene::PopupFailed()
{
    // The dialog's answer comes later, so it finds the screen by id: if the screen is gone by
    // then, the cast yields null and the answer is dropped.
    const zp::ObjectId self = Id();
    auto revive = [&world = GetWorld(), self](bool revive) {
        if (auto* play = dynamic_cast<PlayScene*>(world.FindComponentById(self))) {
            play->Revive(revive);
        }
    };
    if (auto* failed = MySceneManager::Instance().Popup<FailedScene>(FailedScene::kTemplate,
                                                                     &SceneEffects::DownFadeInEffect)) {
        failed->OnStart(std::move(revive));
    }
}

void PlayScene::StartWin()
{
    auto& buttons = GameFrame::UIs::REButtonManager::Instance();
    buttons.SetBusy(true);
    PlayWinWave([&buttons] {
        // Released before the success screen is asked for, so the buttons work again even if that
        // screen cannot be opened.
        buttons.SetBusy(false);
        if (auto* success = MySceneManager::Instance().Navigation<SuccessScene>(SuccessScene::kTemplate,
                                                                                &SceneEffects::DownFadeInEffect)) {
            success->OnStart();
        }
    });
}

}  // namespace Zelto::Sudoku
