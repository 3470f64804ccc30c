// SingleSudo: one board cell on screen: its number, its note grid, its background by state, its
// wrong-entry mark and its two small animations.
//
//   SingleSudo
//     Init                 - set-up for a board position, number and note slots
//     SetNumber / ChangeNumber          - the number shown (0 or less: empty)
//     ShowNote / SetNoteNumbers         - the note labels from the slots; replace or toggle slots
//     SetNoteBlod          - emphasises the note equal to the highlighted number
//     SetState / SetCurrentState / UpdateState - the background colour of a state
//     SetInk / SetTextColor - the number's colour (given, entry, wrong; wrong also shows the mark)
//     HideGrid / ChangeLabelFade        - hide numbers and notes (pause) / fade the number
//     SetNoteTheme / SetNumberSize      - note and number text sizes
//     DoScaleAni / DoColorAni           - the number's pulse and the background's flash
//     SetButtonFunc        - hands the cell's taps to the selection handler
//
// Template: the cell's element carries an Image (the background), a REButton and this component;
// its children are "Text" (the number), "Mark" (the wrong-entry underline) and a grid layout whose
// children are the note labels.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/delay_behaviour.hpp"
#include "platform/view/image.hpp"
#include "platform/view/layout.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween.hpp"
#include "rules/board_highlights.hpp"

namespace GameFrame::UIs {
class REButton;
}

namespace Zelto::Sudoku {

class SingleSudo : public GameFrame::Base::DelayBehaviour {
public:
    SingleSudo() = default;
    SingleSudo(const SingleSudo& other) : DelayBehaviour(other) {}

    void Init(std::int32_t current_row, std::int32_t current_col, std::int32_t current_number, int note_numbers_count,
              const std::vector<std::int32_t>* sudo_note_numbers);
    void SetNumber(std::int32_t current_number);
    void ChangeNumber(std::int32_t change_number);
    void ShowNote();
    // Copies `numbers` into the slots by position; null empties every slot.
    void SetNoteNumbers(const std::vector<std::int32_t>* numbers);
    // Toggles the note of `number` (1 to the slot count; other values are ignored).
    void SetNoteNumbers(std::int32_t number);
    void SetNoteBlod(std::int32_t blod_number);
    // Emphasises the note slot `slot` (-1: none), the form the board refresh hands out.
    void SetNoteBlodSlot(int slot);
    void SetState(SingleSudoState state);
    void SetCurrentState(SingleSudoState state);
    // A number a wrong entry clashes with takes the clash wash instead of its state's colour.
    void SetClash(bool clash) { clash_ = clash; }
    void UpdateState();
    void SetInk(NumberInk ink);
    void SetTextColor(zs::platform::Color color);
    void HideGrid(bool hide);
    void ChangeLabelFade(bool fade);
    void SetNoteTheme();
    void SetNumberSize(float size);
    zs::platform::Tween& DoScaleAni(float scale_value, float duration);
    zs::platform::Tween& DoColorAni(zs::platform::Color deep_color, bool deep, float duration);
    // `callback` gets the cell on pointer enter while `selects_on_enter()` is true, else on a
    // completed click.
    void SetButtonFunc(std::function<void(SingleSudo&)> callback, std::function<bool()> selects_on_enter);

    std::int32_t row = 0;
    std::int32_t col = 0;
    std::int32_t number = 0;
    std::vector<std::int32_t> note_numbers;
    GameFrame::UIs::REButton* button = nullptr;
    zs::platform::Image* image = nullptr;
    zs::platform::Text* label = nullptr;
    zs::platform::GridLayoutGroup* grid = nullptr;
    zs::platform::Color default_color{1, 1, 1, 1};
    SingleSudoState current_state = SingleSudoState::Normal;
    bool Clash() const { return clash_; }

    // The ink the number shows, and whether the board is hidden (paused).
    NumberInk Ink() const { return ink_; }
    bool Hidden() const { return hidden_; }

private:
    void FindParts();
    std::vector<zs::platform::Text*> NoteLabels() const;
    void ShowMark();
    zs::platform::Image& Background();

    zs::platform::Element* mark_ = nullptr;
    NumberInk ink_ = NumberInk::Player;
    bool clash_ = false;
    bool hidden_ = false;
    bool faded_ = false;
    int bold_slot_ = -1;
};

}  // namespace Zelto::Sudoku
