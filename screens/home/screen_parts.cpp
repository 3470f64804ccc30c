// PopupPlayScene.
#include "screens/home/screen_parts.hpp"

#include "play/screen/play_scene.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"

namespace Zelto::Sudoku {

// Opens the play screen through the shared scene manager, giving every caller here the same
// template and entrance effect.
PlayScene* PopupPlayScene()
{
    return GameFrame::Scenes::MySceneManager::Instance().Popup<PlayScene>(
        PlayScene::kTemplate, &GameFrame::Scenes::SceneEffects::DownFadeInEffect);
}

}  // namespace Zelto::Sudoku
