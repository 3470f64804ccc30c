// PlayScene: desktop keys: arrows move the selection, digits act as their number keys, N switches
// notes, Backspace/Delete erase, Ctrl+Z undoes and H asks for a hint (Escape is the back key).
// ? or Shift+H shows the next step (Enter goes on), Shift+N fills in every cell's notes.
#include <optional>

#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button_manager.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneState;

namespace {

std::optional<CellPos> MoveBy(zp::Key key, CellPos from, int side)
{
    const auto wrap = [side](int v) { return (v + side) % side; };
    switch (key) {
    case zp::Key::Up: return CellPos{wrap(from.row - 1), from.col};
    case zp::Key::Down: return CellPos{wrap(from.row + 1), from.col};
    case zp::Key::Left: return CellPos{from.row, wrap(from.col - 1)};
    case zp::Key::Right: return CellPos{from.row, wrap(from.col + 1)};
    default: return std::nullopt;
    }
}

bool IsQuestionMark(const zp::KeyEvent& event)
{
    return event.key == zp::Key::Other && (event.code == '?' || (event.code == '/' && event.shift));
}

int DigitOf(zp::Key key)
{
    const int offset = static_cast<int>(key) - static_cast<int>(zp::Key::Digit0);
    return offset >= 1 && offset <= 9 ? offset : 0;
}

}  // namespace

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
        const int side = rules_->board().Side();
        if (const int digit = DigitOf(event.key); digit > 0) {
            if (digit <= side && pad_.KeyShown(digit - 1)) {
                PlayClick();
                if (!GameFrame::UIs::REButtonManager::Instance().IsBusying()) {
                    Apply(rules_->ClickNumberKey(digit - 1));
                }
            }
            continue;
        }
        if (event.key == zp::Key::Up || event.key == zp::Key::Down || event.key == zp::Key::Left ||
            event.key == zp::Key::Right) {
            // Moving by keys never writes: a locked number ends first.
            if (selected_number > 0) {
                Apply(rules_->EndLock());
            }
            const CellPos from = rules_->selected().value_or(CellPos{0, 0});
            if (auto to = MoveBy(event.key, from, side)) {
                Apply(rules_->SelectCell(*to));
            }
            continue;
        }
        if (event.repeat) {
            continue;
        }
        if (IsQuestionMark(event)) {
            AdvanceStepGuide();
            continue;
        }
        switch (event.key) {
        case zp::Key::N:
            if (event.shift) {
                FillNotes();
                break;
            }
            Apply(rules_->ToggleNoteMode());
            ShowNoteFaces();
            SetNumberAreaColor(KeyInk());
            break;
        case zp::Key::Backspace:
        case zp::Key::Delete: Apply(rules_->Erase()); break;
        case zp::Key::Z:
            if (event.ctrl) {
                Undo();
            }
            break;
        case zp::Key::H:
            if (event.shift) {
                AdvanceStepGuide();
            } else {
                GiveHint();
            }
            break;
        case zp::Key::Enter:
            if (StepGuideOpen()) {
                AdvanceStepGuide();
            }
            break;
        default: break;
        }
    }
}

}  // namespace Zelto::Sudoku
