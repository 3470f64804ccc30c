// RegisterHomeComponents: these kinds carry no template fields of their own.
#include "screens/home/home_components.hpp"

#include "screens/home/challenge_month.hpp"
#include "screens/home/difficulty_scene.hpp"
#include "screens/home/main_scene.hpp"

namespace Zelto::Sudoku {

void RegisterHomeComponents(zs::platform::ComponentRegistry& registry)
{
    registry.Register<MainScene>("MainScene");
    registry.Register<DifficultyScene>("DifficultyScene");
    registry.Register<Month>("Month");
}

}  // namespace Zelto::Sudoku
