// PlayScene: laying out the board's blocks and cells, the highlight refresh and the number keys.
#include "platform/view/layout.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "rules/board_highlights.hpp"
#include "scenes/re_button.hpp"
#include "scenes/re_button_manager.hpp"
#include "scenes/ui_handler.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::UIs::Trigger;
using GameFrame::UIs::TriggerType;
using GameFrame::UIs::UIHandler;

namespace {

// The measures of one board size. BuildBoard picks one of the two constants below and passes parts
// of it to SetGrid and SetSudoArea.
struct BoardShapeView {
    zp::Vec2 board_cell;  // a block's size in the board grid
    int board_columns;
    zp::Vec2 block_cell;  // a cell's size in a block
    int block_rows;
    bool show_all;  // every cell of a block is used
    // Blocks side by side on the board. SetSudoArea also uses it as the number of cell rows in a
    // block, so the two must be equal.
    int row_numer;
    int note_count;
    int blocks;
};

// Both shapes fill the same square of 1044: 3 blocks of 348 each way here, and 2 of 522 across by
// 3 of 348 down for the small board. A block is 3 cells wide in both, 3 * 116 = 348 and 3 * 174 =
// 522.
constexpr BoardShapeView kNine{{348, 348}, 3, {116, 116}, 3, true, 3, 9, 9};
constexpr BoardShapeView kSix{{522, 348}, 2, {174, 174}, 2, false, 2, 6, 6};

void SetGrid(zp::Element& element, zp::Vec2 cell, zp::Constraint constraint, int count)
{
    if (auto* grid = element.GetComponent<zp::GridLayoutGroup>()) {
        grid->SetCellSize(cell);
        grid->SetConstraint(constraint);
        grid->SetConstraintCount(count);
    }
}

}  // namespace

// Lays out the board and the number pad for the game in PlayData. rules_ must already be set, as
// it is used without a check. The order matters: sudos and degree_number are ready before
// SetSudoArea fills cells in, and handlers before SetNumberArea binds the keys.
void PlayScene::BuildBoard()
{
    const Grid table = PlayData::Instance().GetFullPlayingTable();
    const int side = rules_->board().Side();
    // Starts with null everywhere, so a place the template has no cell for stays null; the loops
    // over the board test for that.
    sudos.assign(static_cast<std::size_t>(side), std::vector<SingleSudo*>(static_cast<std::size_t>(side), nullptr));
    block_row = rules_->board().BlockRows();
    block_col = rules_->board().BlockCols();
    degree_number = side;
    if (zp::Element* six = FindPart("PlayArea/Lines/number_6")) {
        six->SetActive(side == 6);
    }
    if (zp::Element* nine = FindPart("PlayArea/Lines/number_9")) {
        nine->SetActive(side == 9);
    }
    // Any side other than 6 gets the nine shape.
    const BoardShapeView& shape = side == 6 ? kSix : kNine;
    if (zp::Element* board = FindPart("PlayArea/Sudo")) {
        SetGrid(*board, shape.board_cell, zp::Constraint::FixedColumnCount, shape.board_columns);
        for (std::size_t b = 0; b < board->ChildCount(); ++b) {
            zp::Element& block = *board->Child(b);
            const int index = static_cast<int>(b);
            // The template can hold more blocks than this board needs; the surplus is switched off
            // and left unbound.
            block.SetActive(index < shape.blocks);
            if (index >= shape.blocks) {
                continue;
            }
            SetGrid(block, shape.block_cell, zp::Constraint::FixedRowCount, shape.block_rows);
            SetSudoArea(block, index, shape.show_all, shape.row_numer, table, shape.note_count);
        }
        // Runs once, after the cell sizes and the active children of all blocks have changed.
        GetWorld().RebuildLayout(board);
    }
    pad_.Bind(FindPart("PlayArea/Number"));
    handlers.clear();
    for (int i = 0; i < pad_.Count(); ++i) {
        zp::Element* key = pad_.Key(i);
        auto* relay = key->GetComponent<UIHandler>();
        // A relay already on the key is reused, so building the board again adds no second one.
        // Each key adds one entry, which keeps handlers[i] matched to key i.
        handlers.push_back(relay != nullptr ? relay : &key->AddComponent<UIHandler>());
    }
    SetNumberArea(side == 9);
}

// Binds the cells of one block to their board positions. A child that is not used or has no
// SingleSudo is passed over.
void PlayScene::SetSudoArea(zp::Element& area, int index, bool show, int row_numer, const Grid& resource_table,
                            int note_number_count)
{
    const PlayData& play = PlayData::Instance();
    for (std::size_t child = 0; child < area.ChildCount(); ++child) {
        const int j = static_cast<int>(child);
        zp::Element& element = *area.Child(child);
        // The small board uses the first 6 children, two rows of three.
        const bool shown = show || j < 6;
        element.SetActive(shown);
        auto* cell = element.GetComponent<SingleSudo>();
        if (!shown || cell == nullptr) {
            continue;
        }
        // Block index minus its remainder is the block's first row, which works because a row of
        // blocks holds as many blocks as a block has rows. On nine, block 5 and child 7 give row 5
        // - 2 + 2 = 5 and column 1 + 2 * 3 = 7. On six, block 3 and child 4 give row 3 - 1 + 1 = 3
        // and column 1 + 1 * 3 = 4.
        const int row = index - (index % row_numer) + j / 3;
        const int col = (j % 3) + (index % row_numer) * 3;
        // Keeps the write below inside sudos when a template block has more children than the
        // shape uses.
        if (row >= degree_number || col >= degree_number) {
            continue;
        }
        sudos[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = cell;
        cell->Init(row, col, resource_table.At(row, col), note_number_count, play.GetSudoNoteNumbers(row, col));
        if (cell->button != nullptr) {
            cell->button->had_voice = false;
        }
        // The second function asks the rules at the time of the event, so a later change of mode
        // needs no new binding.
        cell->SetButtonFunc([this](SingleSudo& tapped) { OnCellSelected(tapped); },
                            [this] { return rules_ == nullptr || rules_->SelectsOnPointerEnter(); });
    }
}

// Hands a tapped cell to the rules and applies the outcome. Taps during an animation are dropped.
void PlayScene::OnCellSelected(SingleSudo& cell)
{
    if (rules_ == nullptr || input_locked_) {
        return;
    }
    const CellPos pos{cell.row, cell.col};
    // The click sounds only where a selected number meets a cell that is not a given, in a running
    // game; other selections are silent.
    if (selected_number > 0 && !rules_->IsGiven(pos) && PlayData::Instance().gameState == GameState::Playing) {
        PlayClick();
    }
    Apply(rules_->SelectCell(pos));
}

// Brings every cell in line with the rules: BoardHighlights computes the looks, and this copies
// them to the cells, then refreshes the step display and the number keys.
void PlayScene::SudoButtonShowFunc()
{
    if (rules_ == nullptr) {
        return;
    }
    const std::vector<CellLook> looks = BoardHighlights(*rules_);
    const int side = rules_->board().Side();
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            SingleSudo* cell = sudos[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (cell == nullptr) {
                continue;
            }
            const CellLook& look = looks[static_cast<std::size_t>(row * side + col)];
            // Unset means leave the notes as they are; -1 is a set value and is passed on.
            if (look.bold_note) {
                cell->SetNoteBlodSlot(*look.bold_note);
            }
            cell->SetInk(look.ink);
            cell->SetClash(look.clash);
            if (cell->Hidden()) {
                cell->current_state = look.state;  // shown when the board comes back
            } else {
                cell->SetCurrentState(look.state);
            }
        }
    }
    ShowStepOnBoard();
    SetNumberAreaActive();
}

// True uses the whole pad, false its first 6 keys. The triggers are bound after the pad is set up,
// and the ink follows last.
void PlayScene::SetNumberArea(bool show)
{
    pad_.Setup(show ? pad_.Count() : 6);
    for (int i = 0; i < pad_.Count(); ++i) {
        BindNumberKey(i);
    }
    SetNumberAreaColor(KeyInk());
}

void PlayScene::BindNumberKey(int key)
{
    if (key >= static_cast<int>(handlers.size())) {
        return;
    }
    UIHandler& relay = *handlers[static_cast<std::size_t>(key)];
    // The old triggers go first, so binding a key again does not make one tap act twice.
    relay.RemoveTriggers();
    relay.need_click_delete_select = false;
    // Press and release both report this clock, which does not follow the time scale.
    const auto now = [this] { return GetWorld().Time().unscaledTime; };
    relay.SetTrigger({
        Trigger(TriggerType::PointerClick,
                [this, key](const zp::PointerEvent&) {
                    // The sound comes before the checks, so a tap that is then ignored still
                    // clicks.
                    PlayClick();
                    if (rules_ == nullptr || input_locked_ || GameFrame::UIs::REButtonManager::Instance().IsBusying()) {
                        return;
                    }
                    Apply(rules_->ClickNumberKey(key));
                }),
        Trigger(TriggerType::PointerDown,
                [this, key, now](const zp::PointerEvent&) {
                    if (rules_ == nullptr || input_locked_) {
                        return;
                    }
                    const MoveResult result = rules_->PressNumberKey(key, now());
                    // Set before Apply, so whatever Apply triggers already sees the press as
                    // running.
                    pressing_ = result.acted;
                    Apply(result);
                }),
        Trigger(TriggerType::PointerUp,
                [this, now](const zp::PointerEvent&) {
                    // Unlike the press, the release is not stopped by input_locked_: a press begun
                    // before an animation locked the input must still end.
                    if (rules_ == nullptr) {
                        return;
                    }
                    pressing_ = false;
                    Apply(rules_->ReleaseNumberKey(now()));
                }),
    });
}

// Shows or hides each key as the rules say. Key i stands for the number i + 1, and keys beyond the
// board's side are left as SetNumberArea put them.
void PlayScene::SetNumberAreaActive()
{
    if (rules_ == nullptr) {
        return;
    }
    for (int i = 0; i < pad_.Count() && i < degree_number; ++i) {
        const bool shown = rules_->NumberKeyShown(i + 1);
        // Only a key coming back from hidden is reset. The test needs the pad's old state, so it
        // must stay ahead of SetKeyShown.
        if (shown && !pad_.KeyShown(i)) {
            rules_->KeyShownAgain(i);
            if (i < static_cast<int>(handlers.size())) {
                handlers[static_cast<std::size_t>(i)]->need_click_delete_select = false;
            }
        }
        pad_.SetKeyShown(i, shown);
    }
}

void PlayScene::SetNumberAreaColor(zp::Color color) { pad_.SetTextColor(color); }

void PlayScene::SetSelected(bool selected)
{
    // 0 takes the lock mark off the pad. Deselecting also ends the lock in the rules, whose result
    // goes through Apply like any other move.
    pad_.ShowLock(selected ? selected_number : 0);
    if (!selected && rules_ != nullptr) {
        Apply(rules_->EndLock());
    }
}

}  // namespace Zelto::Sudoku
