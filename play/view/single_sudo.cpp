// SingleSudo: the cell's labels, background states, mark and animations.
#include "play/view/single_sudo.hpp"

#include <algorithm>
#include <string>

#include "gameui/theme_palette.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/view/board_colors.hpp"
#include "records/root/game_data.hpp"
#include "scenes/re_button.hpp"
#include "scenes/ui_handler.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::UIs::Trigger;
using GameFrame::UIs::TriggerType;
using GameFrame::UIs::UIHandler;

namespace {

// The note grid's cells: three columns filling the cell, two rows on the 6 x 6 board.
constexpr zp::Vec2 kSixNoteCell{55.0F, 82.5F};
// Three columns and three rows of 36.67 fill a cell of 110 by 110; the larger note cell above
// gives 3 x 55 by 2 x 82.5, a cell of 165 by 165.
constexpr zp::Vec2 kNineNoteCell{36.666668F, 36.666668F};

// Zero stands for an empty cell or note and gives an empty text.
std::string NumberText(std::int32_t value) { return value > 0 ? std::to_string(value) : std::string(); }

}  // namespace

// Looks up each part only while its pointer is null, so methods can call it first and work before
// Init as well. A part that is not found stays null and is looked for again on the next call,
// which is why users of the pointers check them.
void SingleSudo::FindParts()
{
    if (button == nullptr) {
        button = GetComponent<GameFrame::UIs::REButton>();
    }
    if (image == nullptr) {
        image = GetComponent<zp::Image>();
    }
    if (label == nullptr) {
        label = GetElement().FindComponent<zp::Text>("Text");
    }
    if (mark_ == nullptr) {
        mark_ = GetElement().Find("Mark");
    }
    if (grid == nullptr) {
        grid = GetComponentInChildren<zp::GridLayoutGroup>(true);
    }
}

void SingleSudo::Init(std::int32_t current_row, std::int32_t current_col, std::int32_t current_number,
                      int note_numbers_count, const std::vector<std::int32_t>* sudo_note_numbers)
{
    row = current_row;
    col = current_col;
    // Slot n - 1 holds n when that note is set and 0 when it is not. The vector's size is also the
    // board's degree, which SetNoteTheme reads.
    note_numbers.assign(static_cast<std::size_t>(std::max(note_numbers_count, 0)), 0);
    FindParts();
    SetNumber(current_number);
    if (grid != nullptr) {
        grid->SetConstraint(zp::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        zp::Element& notes = grid->GetElement();
        for (std::size_t i = 0; i < notes.ChildCount(); ++i) {
            notes.Child(i)->SetActive(static_cast<int>(i) < note_numbers_count);
        }
        grid->SetCellSize(note_numbers_count == 6 ? kSixNoteCell : kNineNoteCell);
    }
    // Only an empty cell takes notes. The list is read by value and in any order: 5 and 2 fill
    // slots 4 and 1, and values outside 1 to note_numbers_count are dropped.
    if (current_number == 0 && sudo_note_numbers != nullptr) {
        for (std::int32_t n : *sudo_note_numbers) {
            if (n > 0 && n <= note_numbers_count) {
                note_numbers[static_cast<std::size_t>(n - 1)] = n;
            }
        }
    }
    ShowNote();
    SetNoteTheme();
}

void SingleSudo::SetNumber(std::int32_t current_number)
{
    number = current_number;
    FindParts();
    if (label != nullptr) {
        label->SetText(NumberText(number));
    }
    // The underline depends on the number too, so clearing a wrong entry must also remove it.
    ShowMark();
}

// Entering the number the cell already shows clears it: 5 on a 5 gives 0.
void SingleSudo::ChangeNumber(std::int32_t change_number) { SetNumber(change_number == number ? 0 : change_number); }

std::vector<zp::Text*> SingleSudo::NoteLabels() const
{
    std::vector<zp::Text*> labels;
    if (grid == nullptr) {
        return labels;
    }
    zp::Element& notes = grid->GetElement();
    for (std::size_t i = 0; i < notes.ChildCount(); ++i) {
        // A child without a Text stays in the list as null, so that a label's index is still its
        // note's slot.
        labels.push_back(notes.Child(i)->GetComponent<zp::Text>());
    }
    return labels;
}

void SingleSudo::ShowNote()
{
    FindParts();
    const auto labels = NoteLabels();
    // Stops at the shorter of the two, since the grid may have more children than the board has
    // notes.
    for (std::size_t i = 0; i < labels.size() && i < note_numbers.size(); ++i) {
        if (labels[i] != nullptr) {
            labels[i]->SetText(NumberText(note_numbers[i]));
        }
    }
}

void SingleSudo::SetNoteNumbers(const std::vector<std::int32_t>* numbers)
{
    for (std::size_t i = 0; i < note_numbers.size(); ++i) {
        // Here the list is read by slot, unlike in Init: entry i goes to slot i unchanged. A null
        // or shorter list clears the slots it does not reach.
        note_numbers[i] = numbers != nullptr && i < numbers->size() ? (*numbers)[i] : 0;
    }
    ShowNote();
}

void SingleSudo::SetNoteNumbers(std::int32_t value)
{
    if (value < 1 || value > static_cast<std::int32_t>(note_numbers.size())) {
        return;
    }
    auto& slot = note_numbers[static_cast<std::size_t>(value - 1)];
    // The same value sets a note and, given again, removes it.
    slot = slot <= 0 ? value : 0;
    ShowNote();
}

void SingleSudo::SetNoteBlod(std::int32_t blod_number)
{
    // Without any notes the bold slot is left as it was.
    if (std::none_of(note_numbers.begin(), note_numbers.end(), [](std::int32_t n) { return n > 0; })) {
        return;
    }
    const auto found = std::find(note_numbers.begin(), note_numbers.end(), blod_number);
    // Empty slots hold 0, so searching for 0 would find one of them; the check turns that into -1,
    // which makes every label plain.
    const bool some = blod_number != 0 && found != note_numbers.end();
    SetNoteBlodSlot(some ? static_cast<int>(found - note_numbers.begin()) : -1);
}

void SingleSudo::SetNoteBlodSlot(int slot)
{
    FindParts();
    // Remembered so that SetNoteTheme can apply the emphasis again with the new colours.
    bold_slot_ = slot;
    const auto labels = NoteLabels();
    const zp::Color plain = GetColor(PartPoint::SudoNote);
    const zp::Color emphasised = NoteEmphasisColor();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == nullptr) {
            continue;
        }
        const bool bold = static_cast<int>(i) == slot;
        labels[i]->SetBold(bold);
        zp::Color color = bold ? emphasised : plain;
        color.a = hidden_ ? 0.0F : 1.0F;
        labels[i]->SetColor(color);
    }
}

// Returns the cell's image and adds one when the element has none, so callers can colour it
// without a null check.
zp::Image& SingleSudo::Background()
{
    FindParts();
    if (image == nullptr) {
        image = &GetElement().AddComponent<zp::Image>();
    }
    return *image;
}

// Colours the background for `state` without remembering it. A clash tint replaces the state's
// colour except on the current cell, which must stay recognisable as the selection.
void SingleSudo::SetState(SingleSudoState state)
{
    Background().SetColor(clash_ && state != SingleSudoState::Current ? ClashColor() : StateColor(state));
}

// Unlike SetState, this also stores the state, which UpdateState and HideGrid return to.
void SingleSudo::SetCurrentState(SingleSudoState state)
{
    current_state = state;
    SetState(state);
}

void SingleSudo::UpdateState()
{
    SetState(current_state);
    SetInk(ink_);
}

void SingleSudo::SetInk(NumberInk ink)
{
    ink_ = ink;
    SetTextColor(InkColor(ink));
    ShowMark();
}

void SingleSudo::SetTextColor(zp::Color color)
{
    FindParts();
    if (label != nullptr) {
        // Hiding the grid and fading the label are separate flags, and the number is visible only
        // when both are off. The alpha passed in is ignored for the label.
        color.a = hidden_ || faded_ ? 0.0F : 1.0F;
        label->SetColor(color);
    }
    if (mark_ != nullptr) {
        if (auto* markImage = mark_->GetComponent<zp::Image>()) {
            markImage->SetColor(color);
        }
    }
}

void SingleSudo::ShowMark()
{
    // Wrong entries carry an underline too, so they are told apart without relying on colour.
    if (mark_ != nullptr) {
        mark_->SetActive(ink_ == NumberInk::Error && number > 0 && !hidden_);
    }
}

// Makes the notes, number and underline invisible but keeps their values. The background is asked
// for Normal through SetState, so current_state survives and is used when the cell is shown again.
void SingleSudo::HideGrid(bool hide)
{
    FindParts();
    hidden_ = hide;
    for (zp::Text* note : NoteLabels()) {
        if (note != nullptr) {
            note->SetAlpha(hide ? 0.0F : 1.0F);
        }
    }
    if (label != nullptr) {
        label->SetAlpha(hide || faded_ ? 0.0F : 1.0F);
    }
    ShowMark();
    SetState(hide ? SingleSudoState::Normal : current_state);
}

void SingleSudo::ChangeLabelFade(bool fade)
{
    FindParts();
    faded_ = fade;
    if (label != nullptr) {
        label->SetAlpha(fade || hidden_ ? 0.0F : 1.0F);
    }
}

void SingleSudo::SetNoteTheme()
{
    FindParts();
    // A board of six has its own text size; any other number of slots uses the size for nine.
    const float size = BoardTextSizes(GameData::Instance().font, note_numbers.size() == 6 ? 6 : 9).note;
    const zp::Color plain = GetColor(PartPoint::SudoNote);
    for (zp::Text* note : NoteLabels()) {
        if (note == nullptr) {
            continue;
        }
        note->SetFontSize(size);
        // A bold note would lose its accent colour here, so it gets only the new size; the call at
        // the end recolours it from the new palette.
        if (!note->Bold()) {
            zp::Color color = plain;
            color.a = hidden_ ? 0.0F : 1.0F;
            note->SetColor(color);
        }
    }
    if (bold_slot_ >= 0) {
        SetNoteBlodSlot(bold_slot_);
    }
}

void SingleSudo::SetNumberSize(float size)
{
    FindParts();
    if (label != nullptr) {
        label->SetFontSize(size);
    }
}

zp::Tween& SingleSudo::DoScaleAni(float scale_value, float duration)
{
    FindParts();
    zp::TweenManager& tweens = GetWorld().Tweens();
    if (label == nullptr) {
        // Without a label an empty wait of the same length is returned, so the caller still has a
        // tween that takes `duration`.
        return tweens.Create().Interval(duration);
    }
    zp::Element& target = label->GetElement();
    // An earlier scaling is stopped and the label put back to 1, so that repeated calls do not
    // start from a half-scaled label.
    tweens.KillByTag(zp::TagOf(target.Id()));
    target.Rect().SetLocalScale({1, 1, 1});
    return tweens.Create()
        .Then(zp::ScaleTo(target, {scale_value, scale_value, 1}, duration).SetEase(zp::Ease::Linear))
        .SetTag(zp::TagOf(target.Id()));
}

// Works in pairs: with `deep` the present background is saved in default_color before the fade to
// deep_color, and without it the background fades back to the saved colour. The deep call
// therefore has to come first.
zp::Tween& SingleSudo::DoColorAni(zp::Color deep_color, bool deep, float duration)
{
    zp::Image& back = Background();
    if (deep) {
        default_color = back.GetColor();
    }
    zp::TweenManager& tweens = GetWorld().Tweens();
    tweens.KillByTag(zp::TagOf(back.Id()));
    return tweens.Create()
        .Then(zp::ColorTo(back, deep ? deep_color : default_color, duration).SetEase(zp::Ease::Linear))
        .SetTag(zp::TagOf(back.Id()));
}

void SingleSudo::SetButtonFunc(std::function<void(SingleSudo&)> callback, std::function<bool()> selects_on_enter)
{
    auto* relay = GetComponent<UIHandler>();
    if (relay == nullptr) {
        relay = &GetElement().AddComponent<UIHandler>();
    }
    // Old triggers are removed first, so setting the function again replaces the callback instead
    // of running both.
    relay->RemoveTriggers();
    // Both triggers hold the same two functions through shared pointers, so any state inside them
    // is common to entering and clicking.
    auto shared = std::make_shared<std::function<void(SingleSudo&)>>(std::move(callback));
    auto onEnter = std::make_shared<std::function<bool()>>(std::move(selects_on_enter));
    relay->SetTrigger({
        Trigger(TriggerType::PointerEnter,
                [this, shared, onEnter](const zp::PointerEvent&) {
                    // The choice is asked for at each event: true selects on entering, false on
                    // clicking, so the mode can change without setting the triggers again. The
                    // functions are tested first because calling an empty std::function throws.
                    if (*onEnter && (*onEnter)() && *shared) {
                        (*shared)(*this);
                    }
                }),
        Trigger(TriggerType::PointerClick,
                [this, shared, onEnter](const zp::PointerEvent&) {
                    // Without a selects_on_enter function the cell is selected by clicking.
                    if (!(*onEnter && (*onEnter)()) && *shared) {
                        (*shared)(*this);
                    }
                }),
    });
}

}  // namespace Zelto::Sudoku
