// PaintMoregameCard: the card's sheet, texts and download button from the current palette.
#include "screens/start/moregame_card_look.hpp"

#include "content/localization_helper.hpp"
#include "core/child_action.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::WithChild;

void PaintMoregameCard(zp::Element& card)
{
    const auto paint = [&card](std::string_view path, PartPoint point) {
        WithChild<zp::Graphic>(card, path, [point](zp::Graphic& graphic) { graphic.SetColor(GetColor(point)); });
    };
    paint("canvas_root", PartPoint::PopBackColor);
    paint("canvas_root/game_feature", PartPoint::StatiscItemBack);
    paint("canvas_root/download/game_icon", PartPoint::StatiscItemBack);
    paint("canvas_root/download/game_title", PartPoint::SettingTitleColor);
    paint("canvas_root/download/game_description", PartPoint::SettingContentColor);
    // The one primary action: the accent pill with light text, as on the other end screens.
    paint("canvas_root/download/btn_download", PartPoint::SmallButtonColor);
    paint("canvas_root/download/btn_download/Text", PartPoint::BackColor);
    WithChild<zp::Text>(card, "canvas_root/download/btn_download/Text", [](zp::Text& text) {
        text.SetText(GameFrame::Common::LocalizationHelper::Text("Moregames_Download", "Download"));
    });
}

}  // namespace Zelto::Sudoku
