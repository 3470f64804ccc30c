// Board colours from the palette; the wrong-entry red is chosen per theme because no palette slot
// carries it and one fixed red is unreadable on the dark theme's selected cell.
#include "play/view/board_colors.hpp"

#include "core/records/game_data.hpp"
#include "screens/options/theme_palette.hpp"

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
    // Each reaches 4.5:1 on its theme's cell, area and same-number backgrounds.
    switch (PaletteTheme(GameData::Instance().theme)) {
    case Theme::Night: return {1.0F, 0.42F, 0.42F, 1};          // #FF6B6B
    case Theme::Yellow: return {0.71F, 0.13F, 0.11F, 1};        // #B5211C
    default: return {0.83F, 0.16F, 0.16F, 1};                   // #D42929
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
