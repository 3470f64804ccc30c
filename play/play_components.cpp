// RegisterPlayComponents: the screen and cell classes carry no template fields of their own.
#include "play/play_components.hpp"

#include "play/ends/ends_components.hpp"
#include "play/screen/play_scene.hpp"
#include "play/view/single_sudo.hpp"

namespace Zelto::Sudoku {

void RegisterPlayComponents(zs::platform::ComponentRegistry& registry)
{
    registry.Register<PlayScene>("PlayScene");
    registry.Register<SingleSudo>("SingleSudo");
    RegisterEndComponents(registry);
}

}  // namespace Zelto::Sudoku
