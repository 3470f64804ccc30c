// ThemeConfig: the three palettes, one list of (slot, colour) entries per theme, read from its config file.
//
//   ThemePart            - one entry: a slot and its colour (RGBA floats 0..1)
//   ThemeConfig          - normal_parts, yellow_parts, night_parts
//     FromJson           - the record from its file, or none when the text is not a valid record
//     PartsOf            - the list a stored theme paints with (any value but Yellow and Night: normal)
//     GetColor(point, theme) - the first entry of that list for the slot; opaque white when it has none
//     GetColor(point)    - the same for the theme stored in the player's record
//
// File form: {"normal_parts": [{"point": 2, "color": {"r": 0.2, "g": 0.3, "b": 0.4, "a": 1}}, ...],
// "yellow_parts": [...], "night_parts": [...]}. "point" is the slot's number (its name is accepted
// too); a missing list is empty.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gameui/part_point.hpp"
#include "platform/render/draw_types.hpp"
#include "records/plain/theme_choice.hpp"

namespace Zelto::Sudoku {

struct ThemePart {
    PartPoint point = PartPoint::Normal;
    zs::platform::Color color{1, 1, 1, 1};
};

struct ThemeConfig {
    std::vector<ThemePart> normal_parts;
    std::vector<ThemePart> yellow_parts;
    std::vector<ThemePart> night_parts;

    static std::optional<ThemeConfig> FromJson(std::string_view text);
    const std::vector<ThemePart>& PartsOf(Theme theme) const;
    zs::platform::Color GetColor(PartPoint point, Theme theme) const;
    zs::platform::Color GetColor(PartPoint point) const;
};

}  // namespace Zelto::Sudoku
