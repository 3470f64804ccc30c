// PlayScene: the desktop keys of the board, from the table of play_keys.hpp (Escape, the back
// key, is the scene framework's).
#include <array>
#include <optional>

#include "platform/view/world.hpp"
#include "play/screen/play_keys.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button_manager.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneState;

namespace {

// Turns the frame's key events into actions on the board. The small predicates decide which key
// press belongs to which row of the table, and the functions of PlayKeyActions carry the row out.
// HandleKeys, run from PlayScene's Update, walks the events and gives a press to the first row
// that matches. Moves, digits, notes mode and erasing go to the rules, and the MoveResult that
// comes back is shown by Apply; the other actions call the screen's own methods, which start there
// too or open the step panel.
std::optional<CellPos> MoveBy(zp::Key key, CellPos from, int side)
{
    // Adding side before the remainder keeps the result from being negative: on a side of 9, Up
    // from row 0 gives (-1 + 9) % 9 = 8, and Down from row 8 gives (9 + 9) % 9 = 0.
    const auto wrap = [side](int v) { return (v + side) % side; };
    switch (key) {
    case zp::Key::Up: return CellPos{wrap(from.row - 1), from.col};
    case zp::Key::Down: return CellPos{wrap(from.row + 1), from.col};
    case zp::Key::Left: return CellPos{from.row, wrap(from.col - 1)};
    case zp::Key::Right: return CellPos{from.row, wrap(from.col + 1)};
    default: return std::nullopt;
    }
}

int DigitOf(zp::Key key)
{
    // Counts on the digit keys having consecutive values from Digit0 on. The zero key has offset 0
    // and so gives the same answer as a key that is no digit.
    const int offset = static_cast<int>(key) - static_cast<int>(zp::Key::Digit0);
    return offset >= 1 && offset <= 9 ? offset : 0;
}

// The cell and the side are placeholders: what counts is whether MoveBy knows the key, not where
// it would lead.
bool IsArrow(const zp::KeyEvent& e) { return MoveBy(e.key, {0, 0}, 9).has_value(); }
bool IsDigit(const zp::KeyEvent& e) { return DigitOf(e.key) > 0; }
bool IsNotes(const zp::KeyEvent& e) { return e.key == zp::Key::N && !e.shift; }
bool IsFillNotes(const zp::KeyEvent& e) { return e.key == zp::Key::N && e.shift; }
bool IsErase(const zp::KeyEvent& e) { return e.key == zp::Key::Backspace || e.key == zp::Key::Delete; }
bool IsUndo(const zp::KeyEvent& e) { return e.ctrl && !e.shift && e.key == zp::Key::Z; }
// Ctrl+Z with Shift held is refused by IsUndo, so the two rows cannot both claim one press.
bool IsRedo(const zp::KeyEvent& e) { return e.ctrl && ((e.shift && e.key == zp::Key::Z) || e.key == zp::Key::Y); }
bool IsHint(const zp::KeyEvent& e) { return e.key == zp::Key::H && !e.shift; }
bool IsNextStep(const zp::KeyEvent& e)
{
    // The question mark may arrive as its own character or as a slash with Shift held; both are
    // accepted.
    const bool question = e.key == zp::Key::Other && (e.code == '?' || (e.code == '/' && e.shift));
    return question || (e.key == zp::Key::H && e.shift);
}
bool IsEnter(const zp::KeyEvent& e) { return e.key == zp::Key::Enter; }

}  // namespace

// The table's actions reach into the screen as its own buttons do.
struct PlayKeyActions {
    static void Move(PlayScene& s, const zp::KeyEvent& e)
    {
        // Moving by keys never writes: a locked number ends first.
        if (s.selected_number > 0) {
            s.Apply(s.rules_->EndLock());
        }
        // With nothing selected the move starts from the top left cell, so a first press of Right
        // selects row 0, column 1.
        const CellPos from = s.rules_->selected().value_or(CellPos{0, 0});
        if (auto to = MoveBy(e.key, from, s.rules_->board().Side())) {
            s.Apply(s.rules_->SelectCell(*to));
        }
    }
    static void Digit(PlayScene& s, const zp::KeyEvent& e)
    {
        const int digit = DigitOf(e.key);
        // The side is tested first, so the pad is not asked about keys beyond the board: on a side
        // of 6 the digits 7 to 9 end here. Pad keys count from 0, so digit 5 is key 4.
        if (digit > s.rules_->board().Side() || !s.pad_.KeyShown(digit - 1)) {
            return;
        }
        // The click sounds even while the buttons are busy, but the entry is then dropped;
        // StartWin, for one, sets that flag during the winning wave.
        s.PlayClick();
        if (!GameFrame::UIs::REButtonManager::Instance().IsBusying()) {
            s.Apply(s.rules_->ClickNumberKey(digit - 1));
        }
    }
    static void Notes(PlayScene& s, const zp::KeyEvent&)
    {
        // Applied first, because Apply copies the mode from the rules into the screen before the
        // faces and the ink are renewed.
        s.Apply(s.rules_->ToggleNoteMode());
        s.ShowNoteFaces();
        s.SetNumberAreaColor(s.KeyInk());
    }
    static void FillNotes(PlayScene& s, const zp::KeyEvent&) { s.FillNotes(); }
    static void Erase(PlayScene& s, const zp::KeyEvent&) { s.Apply(s.rules_->Erase()); }
    static void Undo(PlayScene& s, const zp::KeyEvent&) { s.Undo(); }
    static void Redo(PlayScene& s, const zp::KeyEvent&) { s.Redo(); }
    static void Hint(PlayScene& s, const zp::KeyEvent&) { s.GiveHint(); }
    static void NextStep(PlayScene& s, const zp::KeyEvent&) { s.AdvanceStepGuide(); }
    // The test is needed because AdvanceStepGuide opens the panel when it is closed; without it,
    // Enter would start an explanation.
    static void GoOn(PlayScene& s, const zp::KeyEvent&)
    {
        if (s.StepGuideOpen()) {
            s.AdvanceStepGuide();
        }
    }
};

std::span<const PlayKey> PlayKeys()
{
    using A = PlayKeyActions;
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<PlayKey, 10> kKeys{{
        {"Arrow keys", "move the selected cell (a locked number is released first)", IsArrow, true, A::Move},
        {"1–9, keypad 1–9", "enter that number, exactly as a tap on its number key", IsDigit, true, A::Digit},
        {"N", "switch notes on or off", IsNotes, false, A::Notes},
        {"Shift+N", "fill in the notes of every empty cell", IsFillNotes, false, A::FillNotes},
        {"Backspace, Delete", "erase the selected cell", IsErase, false, A::Erase},
        {"Ctrl+Z", "undo", IsUndo, false, A::Undo},
        {"Ctrl+Shift+Z, Ctrl+Y", "redo what was undone", IsRedo, false, A::Redo},
        {"H", "hint", IsHint, false, A::Hint},
        {"?, Shift+H", "show the next step and why it follows", IsNextStep, false, A::NextStep},
        {"Enter", "go on through the next step while it is shown", IsEnter, false, A::GoOn},
    }};
    return kKeys;
}

void PlayScene::HandleKeys()
{
    const auto& keys = GetWorld().KeyEvents();
    if (keys.empty() || rules_ == nullptr || input_locked_) {
        return;
    }
    // Only the settled top screen takes keys: a dialog over the board keeps them.
    if (MySceneManager::Instance().TopScene() != this ||
        (currentState != SceneState::Opened && currentState != SceneState::Showed)) {
        return;
    }
    for (const zp::KeyEvent& event : keys) {
        if (!event.down) {
            continue;
        }
        for (const PlayKey& key : PlayKeys()) {
            if (key.matches(event)) {
                // A repeat that the row does not want is still used up, since the break follows
                // either way: holding Ctrl+Z undoes one move.
                if (key.repeats || !event.repeat) {
                    key.act(*this, event);
                }
                break;
            }
        }
    }
}

}  // namespace Zelto::Sudoku
