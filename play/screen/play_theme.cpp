// PlayScene: painting the screen from the palette and sizing the board's texts.
#include "gameui/theme_palette.hpp"
#include "platform/view/graphic.hpp"
#include "platform/view/text.hpp"
#include "play/screen/play_scene.hpp"
#include "play/view/board_colors.hpp"
#include "records/root/game_data.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;

namespace {

// Recolours the play screen from the palette of the present theme. SetTheme starts with the root
// and the backdrop, goes through the board's cells, then hands the top area, key pad, tools,
// information row and grid lines to their own helpers. The helpers reach their parts by path and
// end in this function, which skips an element that is missing or has no Graphic, so a layout
// without some part still paints the rest.
void Paint(zp::Element* element, zp::Color color)
{
    if (element == nullptr) {
        return;
    }
    if (auto* graphic = element->GetComponent<zp::Graphic>()) {
        // The graphic keeps its own alpha, so a part that is faded or hidden through alpha stays
        // so after a theme change.
        color.a = graphic->GetColor().a;
        graphic->SetColor(color);
    }
}

void Paint(zp::Element* from, std::string_view path, PartPoint slot)
{
    if (from != nullptr) {
        // An empty path means the element itself; a path that finds nothing gives null, which the
        // colour overload ignores.
        Paint(path.empty() ? from : from->Find(path), GetColor(slot));
    }
}

void PaintChildren(zp::Element* parent, PartPoint slot)
{
    if (parent == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        Paint(parent->Child(i), GetColor(slot));
    }
}

void PaintTopArea(zp::Element* top)
{
    Paint(top, "", PartPoint::TitleColor);
    for (const char* button : {"CloseButton", "ThemeButton", "PauseButton", "SetButton"}) {
        Paint(top, button, PartPoint::TitleColor);
    }
    Paint(top, "Text", PartPoint::TitleLabelColor);
    for (const char* icon :
         {"CloseButton/Image", "ThemeButton/Image", "PauseButton/pause", "PauseButton/play", "SetButton/Image"}) {
        Paint(top, icon, PartPoint::SmallButtonColor);
    }
}

void PaintTools(zp::Element* tools)
{
    for (const char* tool : {"Undo", "Wipe", "Pencil", "Hint"}) {
        zp::Element* element = tools != nullptr ? tools->Find(tool) : nullptr;
        if (element == nullptr) {
            continue;
        }
        // A tool comes in two shapes: with a "Button" child that holds the face and icon, or with
        // the face on the tool element itself and the icon directly below it.
        const bool nested = element->Find("Button") != nullptr;
        Paint(element, nested ? "Button" : "", PartPoint::BackColor);
        Paint(element, nested ? "Button/Icon" : "Icon", PartPoint::TitleLabelColor);
        Paint(element, "Text", PartPoint::SettingContentColor);
    }
    // The badges: the note switch's faces and the hint counter.
    Paint(tools, "Pencil/On", PartPoint::SmallButtonColor);
    Paint(tools, "Pencil/On/Icon", PartPoint::BackColor);
    // The off face takes the quieter pair of slots, while the on face above sets a BackColor icon
    // on SmallButtonColor.
    Paint(tools, "Pencil/Off", PartPoint::ButtonBack);
    Paint(tools, "Pencil/Off/Icon", PartPoint::TitleLabelColor);
    Paint(tools, "Hint/Number", PartPoint::SmallButtonColor);
    Paint(tools, "Hint/Number/HintNumber", PartPoint::BackColor);
    Paint(tools, "Hint/Number/AD", PartPoint::BackColor);
    Paint(tools, "Undo/Redo", PartPoint::SmallButtonColor);
    Paint(tools, "Undo/Redo/Icon", PartPoint::BackColor);
}

void PaintTopInfo(zp::Element* info)
{
    if (info == nullptr) {
        return;
    }
    for (const char* label : {"Mode/Text", "Mistake/Text", "Score", "Timer/Time", "Time"}) {
        Paint(info, label, PartPoint::SettingContentColor);
    }
    Paint(info, "Mode/Image", PartPoint::SmallButtonColor);
    zp::Element* errors = info->Find("Mistake/Errors");
    if (errors != nullptr) {
        for (std::size_t i = 0; i < errors->ChildCount(); ++i) {
            Paint(errors->Child(i), ErrorColor());
        }
    }
}

}  // namespace

void PlayScene::SetTheme(bool changeBack)
{
    zp::Element& root = PathRoot();
    Paint(&root, "", PartPoint::BackColor);
    PaintBackdrop();
    const float numberSize = BoardTextSizes(GameData::Instance().font, degree_number).number;
    for (auto& line : sudos) {
        for (SingleSudo* cell : line) {
            if (cell == nullptr) {
                continue;
            }
            cell->SetNumberSize(numberSize);
            cell->SetNoteTheme();
            // Setting the ink the cell already has looks its colour up again in the new palette.
            cell->SetInk(cell->Ink());
            // SetState changes the background without touching the cell's remembered
            // current_state, so UpdateState can bring a highlight back later. Without changeBack
            // the backgrounds keep their colours here.
            if (changeBack) {
                cell->SetState(SingleSudoState::Normal);
            }
        }
    }
    PaintTopArea(FindPart("TopArea"));
    pad_.Paint();
    // The pad's Paint leaves the digits alone, so their colour is set separately.
    SetNumberAreaColor(KeyInk());
    PaintTools(FindPart("PlayArea/Functions"));
    PaintTopInfo(FindPart("PlayArea/TopInfo"));
    for (const char* lines : {"PlayArea/Lines/number_6/lines", "PlayArea/Lines/number_9/lines",
                              "PlayArea/Lines/number_6/thin", "PlayArea/Lines/number_9/thin"}) {
        PaintChildren(FindPart(lines), PartPoint::LineColor);
    }
    Paint(FindPart("Play"), GetColor(PartPoint::SudoBack));
    Paint(FindPart("Play/Icon"), GetColor(PartPoint::LineColor));
}

}  // namespace Zelto::Sudoku
