// The end screens' ways out: the home screen, the difficulty choice and the rating prompt.
#include "play/ends/end_routes.hpp"

#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/home/difficulty_scene.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/options/rate_scene.hpp"

namespace Zelto::Sudoku {

using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;

namespace {

MainScene* NavigateHome() { return MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate); }

}  // namespace

void OpenHome(bool challenge_success)
{
    if (MainScene* home = NavigateHome()) {
        home->OnStart(challenge_success);
    }
}

void OpenHomeStatistics(SudoDifficulty difficulty)
{
    if (MainScene* home = NavigateHome()) {
        home->OnStart(false);
        home->ShowPlayStatics(difficulty);
    }
}

void PopupDifficulty(std::function<void()> chosen)
{
    if (DifficultyScene* choice = DifficultyScene::Show()) {
        choice->OnStart(std::move(chosen));
    }
}

bool OpenRatePrompt()
{
    // A prompt whose template is missing opens nothing, and the showing is not counted.
    RateScene* prompt = RateScene::Show();
    if (prompt == nullptr) {
        return false;
    }
    prompt->OnStart();
    return true;
}

}  // namespace Zelto::Sudoku
