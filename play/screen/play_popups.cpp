// PlayScene: the screens it opens: home, theme, pause, settings panel, failed and success.
#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button_manager.hpp"
#include "scenes/scene_effects.hpp"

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
        // The interstitial advertisement, once the service exists, is shown from this callback.
        static_cast<PlayScene&>(scene).DoStartAni([] {});
    });
}

void PlayScene::OpenHome()
{
    MySceneManager::Instance().Navigation<BaseScene>("Scenes/MainScene.prefab", {}, &SceneEffects::DownFadeOutEffect);
}

void PlayScene::OpenTheme()
{
    MySceneManager::Instance().Popup<BaseScene>("Scenes/ThemeScene.prefab", &SceneEffects::ScaleFadeInEffect);
}

void PlayScene::OpenPause()
{
    MySceneManager::Instance().Popup<BaseScene>("Scenes/PauseScene.prefab", &SceneEffects::DownFadeInEffect);
}

void PlayScene::OpenSmallSetting()
{
    zp::Element* panel = GetWorld().Clone("SmallSetting.prefab", &GetElement());
    if (panel == nullptr) {
        zp::log::Warning("no settings panel template; the game resumes");
        ChangeGameState(GameState::Playing);
    }
}

void PlayScene::PopupFailed()
{
    MySceneManager::Instance().Popup<BaseScene>("Scenes/FailedScene.prefab", &SceneEffects::DownFadeInEffect);
}

void PlayScene::StartWin()
{
    auto& buttons = GameFrame::UIs::REButtonManager::Instance();
    buttons.SetBusy(true);
    JudgeAni(true, true, [&buttons] {
        buttons.SetBusy(false);
        MySceneManager::Instance().Navigation<BaseScene>("Scenes/SuccessScene.prefab",
                                                         &SceneEffects::DownFadeInEffect);
    });
}

}  // namespace Zelto::Sudoku
