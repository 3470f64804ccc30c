// The rows of the settings screen: which field of SetData each switch flips, its texts, and the
// effect applied at once when it flips.
//
//   SettingRow        - one row: element name, title and explanatory keys, field, effect
//   kSettingRows      - the twelve rows, in the order they are bound
//   ApplyVoice / ApplyScreenSleep - the effects of the two rows that do not need a play screen;
//                       the start-up applies the stored settings through them too
//
// The effects read the field at the moment of use; those of the play screen do nothing when no
// game is on screen. The "Error" row (the mistake limit) has rules of its own in SettingScene.
#pragma once

#include <array>
#include <string_view>

#include "records/plain/set_data.hpp"

namespace Zelto::Sudoku {

struct SettingRow {
    std::string_view element;
    std::string_view title_key;
    std::string_view content_key;  // "" for a row without an explanatory line
    bool SetData::*field;
    void (*effect)();  // null: no effect beyond the field (the mistake limit's own rules)
};

void ApplyVoice();
void ApplyScreenSleep();

extern const std::array<SettingRow, 12> kSettingRows;

}  // namespace Zelto::Sudoku
