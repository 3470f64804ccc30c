// RegisterOptionComponents: screen classes carry no template fields of their own.
#include "screens/options/option_components.hpp"

#include "screens/options/guide_scene.hpp"
#include "screens/options/message_box.hpp"

namespace Zelto::Sudoku {

void RegisterOptionComponents(zs::platform::ComponentRegistry& registry)
{
    registry.Register<MessageBox>("MessageBox");
    registry.Register<GuideScene>("GuideScene");
}

}  // namespace Zelto::Sudoku
