// The end screens' ways out: the home screen, the difficulty choice and the rating prompt.
#include "play/play_routes.hpp"

#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/home/difficulty_scene.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/options/rate_scene.hpp"
#include "screens/options/small_setting.hpp"
#include "screens/options/theme_scene.hpp"

namespace Zelto::Sudoku {

using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;

namespace {

// Opens other screens on behalf of the play and end screens. The routes share one pattern: ask for
// the screen, stop if the result is null, and otherwise call its OnStart before anything else is
// done with it. The ways home replace the current screen through Navigation, while the rest lay a
// pop-up or panel over it.
MainScene* NavigateHome() { return MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate); }

}  // namespace

void OpenHome(bool challenge_success)
{
    if (MainScene* home = NavigateHome()) {
        home->OnStart(challenge_success);
    }
}

// The statistics are shown on top of a normal start, so OnStart has to run first.
void OpenHomeStatistics(SudoDifficulty difficulty)
{
    if (MainScene* home = NavigateHome()) {
        home->OnStart(false);
        home->ShowPlayStatics(difficulty);
    }
}

void LeaveGameForHome(bool challenges)
{
    MainScene* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate, {},
                                                                       &SceneEffects::DownFadeOutEffect);
    if (home == nullptr) {
        return;
    }
    home->OnStart(false);
    // Switched after OnStart, so the challenge page is selected on a home screen that has already
    // been started.
    if (challenges) {
        home->SetCurrentScene(InternalScene::Challenge);
    }
}

// If the pop-up cannot be shown, `chosen` is dropped without being called.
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

// The result tells the caller whether a pop-up now covers its screen.
bool OpenThemeChoice()
{
    ThemeScene* theme = ThemeScene::Show();
    if (theme == nullptr) {
        return false;
    }
    theme->OnStart();
    return true;
}

bool OpenSettingsPanel(zs::platform::Element& root, zs::platform::Element& gear)
{
    return SmallSetting::Open(root, gear) != nullptr;
}

}  // namespace Zelto::Sudoku
