// The colour theme and font size choices stored in the root record.
//
//   Theme         Normal 0, Yellow 1, Night 2
//   FontType      Small 0, Normal 1, Max 2
//   PaletteTheme  the palette a stored theme value paints with
//   SizeRow       the text-size row of a stored font value
#pragma once

#include <cstdint>

namespace Zelto::Sudoku {

enum class Theme : std::int32_t { Normal = 0, Yellow = 1, Night = 2 };

enum class FontType : std::int32_t { Small = 0, Normal = 1, Max = 2 };

// The palette a stored theme paints with: a value other than Yellow or Night uses Normal.
constexpr Theme PaletteTheme(Theme theme)
{
    return theme == Theme::Yellow || theme == Theme::Night ? theme : Theme::Normal;
}

// The text-size row of a stored font size: a value outside 0-2 uses Max.
constexpr FontType SizeRow(FontType font)
{
    return font == FontType::Small || font == FontType::Normal ? font : FontType::Max;
}

}  // namespace Zelto::Sudoku
