// PlayScene: the screens it opens: home, theme, pause, settings panel, failed and success.
#include "core/records/game_data.hpp"
#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "play/ends/failed_scene.hpp"
#include "play/ends/pause_scene.hpp"
#include "play/ends/success_scene.hpp"
#include "play/screen/play_scene.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/options/small_setting.hpp"
#include "screens/options/theme_scene.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "services/ads/show_ad_timer.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::BaseScene;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;

void PlayScene::AddSceneEvent()
{
    AddSceneListener([](GameFrame::Scenes::SceneState state, BaseScene& scene) {
        if (state != GameFrame::Scenes::SceneState::Opened) {
            return;
        }
        auto& manager = MySceneManager::Instance();
        for (BaseScene* below : std::vector<BaseScene*>(manager.scenes)) {
            if (below != &scene && below->ClassName() == "MainScene") {
                manager.Close(below);
            }
        }
        static_cast<PlayScene&>(scene).DoStartAni([] { GameFrame::Common::ShowAdTimer::ShowInterstitialAd(); });
    });
}

void PlayScene::OpenHome()
{
    const bool challenge = GameData::Instance().last_difficulty == SudoDifficulty::Challenge;
    MainScene* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate, {},
                                                                       &SceneEffects::DownFadeOutEffect);
    if (home == nullptr) {
        return;
    }
    home->OnStart(false);
    if (challenge) {
        home->SetCurrentScene(InternalScene::Challenge);
    }
}

void PlayScene::OpenTheme()
{
    // A theme screen that cannot open must not leave the game paused behind nothing.
    if (ThemeScene* theme = ThemeScene::Show()) {
        theme->OnStart();
    } else {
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
    zp::Element* gear = FindPart("TopArea/SetButton");
    if (gear == nullptr || SmallSetting::Open(Root(), *gear) == nullptr) {
        ChangeGameState(GameState::Playing);
    }
}

void PlayScene::PopupFailed()
{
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
    JudgeAni(true, true, [&buttons] {
        buttons.SetBusy(false);
        if (auto* success = MySceneManager::Instance().Navigation<SuccessScene>(SuccessScene::kTemplate,
                                                                                &SceneEffects::DownFadeInEffect)) {
            success->OnStart();
        }
    });
}

}  // namespace Zelto::Sudoku
