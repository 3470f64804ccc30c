// RegisterOptionComponents: screen classes carry no template fields of their own; the icons they show.
#include "screens/options/option_components.hpp"

#include "gameui/message_box.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/text.hpp"
#include "scenes/keyboard_focus.hpp"
#include "screens/options/guide_scene.hpp"
#include "screens/options/rate_scene.hpp"
#include "screens/options/rule_scene.hpp"
#include "screens/options/setting_scene.hpp"
#include "screens/options/small_setting.hpp"
#include "screens/options/theme_scene.hpp"

namespace Zelto::Sudoku {

void RegisterOptionComponents(zs::platform::ComponentRegistry& registry)
{
    // The menu's and the rules pager's icons, beside the built-in ones (Material Icons code points).
    zs::platform::TextIcons::SetGlyph("menu_book", 0xEA19);
    zs::platform::TextIcons::SetGlyph("shield", 0xE9E0);
    zs::platform::TextIcons::SetGlyph("chevron_left", 0xE5CB);
    zs::platform::TextIcons::SetGlyph("chevron_right", 0xE5CC);
    registry.Register<MessageBox>("MessageBox");
    registry.Register<RateScene>("RateScene");
    registry.Register<GuideScene>("GuideScene");
    registry.Register<SettingScene>("SettingScene");
    registry.Register<RuleScene>("RuleScene");
    registry.Register<ThemeScene>("ThemeScene");
    registry.Register<SmallSetting>("SmallSetting");
    // The keyboard's focus ring takes the theme's accent, read when it is drawn onto a button.
    GameFrame::UIs::KeyboardFocus::SetRingColor([] { return GetColor(PartPoint::ImageButtonColor); });
}

}  // namespace Zelto::Sudoku
