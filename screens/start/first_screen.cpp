// OpenTutorial: the tutorial screen replaces the stack and starts its guided game.
#include "screens/start/first_screen.hpp"

#include "scenes/my_scene_manager.hpp"
#include "screens/options/guide_scene.hpp"

namespace Zelto::Sudoku {

void OpenTutorial(GameFrame::Scenes::SceneEffect closeEffect)
{
    if (auto* guide = GameFrame::Scenes::MySceneManager::Instance().Navigation<GuideScene>(GuideScene::kTemplate, {},
                                                                                           std::move(closeEffect))) {
        guide->OnStartGuide();
    }
}

}  // namespace Zelto::Sudoku
