// Board colours from the palette; the wrong-entry red is chosen per theme because no palette slot
// carries it and one fixed red is unreadable on the dark theme's selected cell.
#include "play/view/board_colors.hpp"

#include "gameui/theme_palette.hpp"
#include "records/root/game_data.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;

zp::Color StateColor(SingleSudoState state)
{
    switch (state) {
    case SingleSudoState::Repeat: return GetColor(PartPoint::SudoRepeat);
    case SingleSudoState::Current: return GetColor(PartPoint::SudoCurrent);
    case SingleSudoState::Hint: return GetColor(PartPoint::SudoHint);
    default: return GetColor(PartPoint::SudoBack);
    }
}

zp::Color ErrorColor()
{
    // Each reads at 4.5:1 or better on its theme's plain and area backgrounds and at about 4:1 on
    // the selected cell, where the underline carries the meaning as well.
    switch (PaletteTheme(GameData::Instance().theme)) {
    case Theme::Night: return {1.0F, 0.541F, 0.502F, 1};    // #FF8A80
    case Theme::Yellow: return {0.639F, 0.106F, 0.09F, 1};  // #A31B17
    default: return {0.776F, 0.157F, 0.157F, 1};            // #C62828
    }
}

zp::Color ClashColor()
{
    // Pale (dark on the night theme) enough that the number on it keeps its own ink at 7:1 or
    // better, and red enough to be told from the equal-number and selection tints beside it.
    switch (PaletteTheme(GameData::Instance().theme)) {
    case Theme::Night: return {0.373F, 0.165F, 0.165F, 1};  // #5F2A2A
    case Theme::Yellow: return {0.937F, 0.69F, 0.643F, 1};  // #EFB0A4
    default: return {0.98F, 0.816F, 0.816F, 1};             // #FAD0D0
    }
}

zp::Color InkColor(NumberInk ink)
{
    switch (ink) {
    case NumberInk::Given: return GetColor(PartPoint::SudoNumber);
    case NumberInk::Error: return ErrorColor();
    default: return GetColor(PartPoint::PlaySudoColor);
    }
}

zp::Color NoteEmphasisColor()
{
    // The entries' ink: bold and in the accent colour it stands out from the other notes in every
    // theme, where black vanished on the dark one.
    return GetColor(PartPoint::PlaySudoColor);
}

}  // namespace Zelto::Sudoku
