// RegisterGameComponents: the framework's kinds first, then each screen family's.
#include "screens/start/game_components.hpp"

#include "play/play_components.hpp"
#include "scenes/scene_components.hpp"
#include "screens/home/home_components.hpp"
#include "screens/house/tip_break_scene.hpp"
#include "screens/options/option_components.hpp"
#include "screens/start/load_scene.hpp"

namespace Zelto::Sudoku {

// Fills the registry with component kinds: four functions add a family each, and the last two
// kinds are registered here by name. GameSession::Start calls this before it creates the app
// element and adds components to it.
void RegisterGameComponents(zs::platform::ComponentRegistry& registry)
{
    GameFrame::Scenes::RegisterSceneComponents(registry);
    RegisterOptionComponents(registry);
    RegisterPlayComponents(registry);
    RegisterHomeComponents(registry);
    registry.Register<LoadScene>("LoadScene");
    registry.Register<TipBreakScene>("TipBreakScene");
}

}  // namespace Zelto::Sudoku
