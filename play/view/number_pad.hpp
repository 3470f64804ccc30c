// NumberPad: the number keys below the board as the play screen shows them: which are shown,
// their digit colour, the long-press progress fill and the raised look of a locked number.
//
//   NumberPad
//     Bind              - takes the keys under "PlayArea/Number" (child order: key i is number i+1)
//     Setup             - shows the first `count` keys, labels them and lays the row out once,
//                         so a key hidden later leaves a gap
//     SetKeyShown       - shows or hides one key (a hidden key loses its fill)
//     SetTextColor      - every key's digit colour
//     SetFill           - one key's progress fill (0 to 1)
//     ShowLock          - the keys' look for a locked number (0: none)
//     Paint             - the keys' colours from the palette
//     Key / Count       - the key elements
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/draw_types.hpp"
#include "platform/view/element.hpp"

namespace Zelto::Sudoku {

class NumberPad {
public:
    void Bind(zs::platform::Element* row);
    void Setup(int count);
    void SetKeyShown(int key, bool shown);
    bool KeyShown(int key) const;
    void SetTextColor(zs::platform::Color color);
    void SetFill(int key, float amount);
    void ShowLock(std::int32_t locked_number);
    void Paint();
    zs::platform::Element* Key(int key) const;
    int Count() const { return static_cast<int>(keys_.size()); }

private:
    void Arrange(int count);

    zs::platform::Element* row_ = nullptr;
    std::vector<zs::platform::Element*> keys_;
};

}  // namespace Zelto::Sudoku
