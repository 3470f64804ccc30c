// RegisterOptionComponents: screen classes carry no template fields of their own.
#include "screens/options/option_components.hpp"

#include "scenes/keyboard_focus.hpp"
#include "screens/options/guide_scene.hpp"
#include "screens/options/message_box.hpp"
#include "screens/options/theme_palette.hpp"

namespace Zelto::Sudoku {

void RegisterOptionComponents(zs::platform::ComponentRegistry& registry)
{
    registry.Register<MessageBox>("MessageBox");
    registry.Register<GuideScene>("GuideScene");
    // The keyboard's focus ring takes the theme's accent, read when it is drawn onto a button.
    GameFrame::UIs::KeyboardFocus::SetRingColor([] { return GetColor(PartPoint::ImageButtonColor); });
}

}  // namespace Zelto::Sudoku
