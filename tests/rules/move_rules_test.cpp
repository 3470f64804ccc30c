// Entries, erasing, notes, undo, hints and their undo steps and note snapshots.
#include <gtest/gtest.h>

#include "tests/rules/rules_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RulesTest;

// Checks what single moves on a dealt sudoku do to two views of one game: the board held by the
// rules and the record behind `play()`. The tests empty a few cells of a solved grid, act through
// the number keys, then compare numbers, notes, points and undo steps. Moves apply to the selected
// cell, so a test either selects first or relies on the cell a new game selects. The spare hole at
// (8,8) shares no unit with (0,0) and keeps one correct entry from winning the game.
std::vector<std::int32_t> Slots(std::initializer_list<std::int32_t> noted, int side = 9)
{
    // Index n - 1 holds n if that note is set and 0 if not, so {2, 5} gives 0 2 0 0 5 0 0 0 0. The
    // numbers are used as indexes unchecked and must lie in 1 to `side`.
    std::vector<std::int32_t> slots(static_cast<std::size_t>(side), 0);
    for (const std::int32_t n : noted) slots[static_cast<std::size_t>(n - 1)] = n;
    return slots;
}

TEST_F(RulesTest, ANewGameSelectsTheFirstEmptyCellInLayoutOrder)
{
    // On the 6 x 6 board block 1 covers rows 0-1 and columns 3-5, so (1,3) comes before (2,0).
    Deal({{2, 0}, {1, 3}, {5, 5}}, SudoDifficulty::Infant);
    EXPECT_EQ(rules->selected(), (CellPos{1, 3}));
    EXPECT_EQ(rules->board().Side(), 6);
    // A cell has one note slot per number from the start, even before any note is set.
    EXPECT_EQ(rules->board().At({0, 0}).note_numbers.size(), 6u);
}

TEST_F(RulesTest, AContinuedGameSelectsTheRememberedCell)
{
    Deal({{0, 0}, {4, 4}});
    // The selection has to live in the record: `Build` replaces the rules object, and the new one
    // must come back to (4,4) although (0,0) is empty too and comes first.
    rules->SelectCell({4, 4});
    Build();
    EXPECT_EQ(rules->selected(), (CellPos{4, 4}));
}

TEST_F(RulesTest, EnteringTheShownNumberAgainErasesItWithAStepAndTakesItsPointsBack)
{
    Deal({{0, 0}, {8, 8}});
    Enter({0, 0}, Right({0, 0}));
    // Key i stands for number i + 1. (0,0) is still selected, so this presses key 0 a second time;
    // the first press earned 10 + 3 * 150 = 460 for the entry and its finished row, column and
    // block.
    const MoveResult again = rules->ClickNumberKey(Right({0, 0}) - 1);
    EXPECT_EQ(Shown({0, 0}), 0);
    EXPECT_EQ(again.score_change, -460);
    EXPECT_EQ(play().steps.size(), 2u);
    // The erase is a step of its own, and its snapshot holds the number as it was before the
    // erase.
    EXPECT_EQ(play().steps.back().effect_sudos.at(0).number, Right({0, 0}));
}

TEST_F(RulesTest, EveryWrongEntryCountsAlsoTheSameOneAgainAfterErasing)
{
    Deal({{0, 0}, {8, 8}});
    // An entry is still judged with this setting off: `mistake` and `IsWrong` must hold
    // regardless.
    settings().current_show_error = false;
    const CellPos cell{0, 0};
    EXPECT_TRUE(Enter(cell, Wrong(cell)).mistake);
    EXPECT_TRUE(rules->IsWrong(cell));
    EXPECT_EQ(Shown(cell), Wrong(cell));
    EXPECT_EQ(play().GetFullPlayingTable().At(0, 0), Wrong(cell));
    rules->Erase();
    EXPECT_FALSE(rules->IsWrong(cell));
    EXPECT_TRUE(rules->ClickNumberKey(Wrong(cell) - 1).mistake);
    // Erasing lifts the wrong mark but not the tally, so 2 entered, erased and entered again
    // counts twice.
    EXPECT_EQ(play().real_error_number, 2);
    EXPECT_EQ(play().score, 0);
}

struct NoteRemovalCase {
    bool remove_note_number;
    std::size_t snapshots;  // the cell and the peers that held the note
    // Whether both peers still hold the note after the entry.
    bool peers_keep_note;
};

class NoteRemoval : public RulesTest, public ::testing::WithParamInterface<NoteRemovalCase> {};

TEST_P(NoteRemoval, TheStepListsEveryPeerThatHeldTheNumber)
{
    const NoteRemovalCase& c = GetParam();
    // (0,1) shares the row and the block with (0,0), (4,0) only the column.
    Deal({{0, 0}, {0, 1}, {4, 0}, {8, 8}});
    const std::int32_t n = Right({0, 0});
    rules->ToggleNoteMode();
    for (const CellPos peer : {CellPos{0, 1}, CellPos{4, 0}}) {
        rules->SelectCell(peer);
        rules->ClickNumberKey(n - 1);
    }
    rules->ToggleNoteMode();
    // Set before the entry, since that is the move whose effect on the peers' notes differs
    // between the cases.
    settings().remove_note_number = c.remove_note_number;
    Enter({0, 0}, n);
    const auto& step = play().steps.back().effect_sudos;
    // An assertion that stops the test, because the lines below index into the step.
    ASSERT_EQ(step.size(), c.snapshots);
    EXPECT_EQ(step[0].row, 0);
    EXPECT_EQ(step[0].col, 0);
    EXPECT_EQ(step[1].note_numbers, Slots({n}));  // snapshots hold the notes before the move
    EXPECT_EQ(rules->board().HasNote({0, 1}, n), c.peers_keep_note);
    EXPECT_EQ(rules->board().HasNote({4, 0}, n), c.peers_keep_note);
    // The record holds the notes the board shows, in number form.
    EXPECT_EQ(play().GetSudoNoteNumbers(0, 1)->empty(), !c.peers_keep_note);
}

// With removal on, (0,0), (0,1) and (4,0) give three snapshots, and (0,1) is listed once although
// it shares two units.
INSTANTIATE_TEST_SUITE_P(Settings, NoteRemoval,
                         ::testing::Values(NoteRemovalCase{true, 3, false},
                                           // Off: (0,1) is listed for the row and again for the block.
                                           NoteRemovalCase{false, 4, true}));

TEST_F(RulesTest, ANoteOverACorrectNumberClearsItAndUndoBringsItBackWithItsPoints)
{
    Deal({{0, 0}, {8, 8}});
    const CellPos cell{0, 0};
    Enter(cell, Right(cell));
    rules->ToggleNoteMode();
    // Key 2 is the note 3. It replaces the shown 1, so the 460 points of that entry go back as
    // with an erase.
    const MoveResult note = rules->ClickNumberKey(2);
    EXPECT_EQ(note.score_change, -460);
    EXPECT_EQ(Shown(cell), 0);
    EXPECT_EQ(rules->board().At(cell).note_numbers, Slots({3}));
    EXPECT_EQ(*play().GetSudoNoteNumbers(0, 0), std::vector<std::int32_t>{3});
    // The snapshot describes the cell before the note: the number 1 and nine empty slots.
    EXPECT_EQ(play().steps.back().effect_sudos, std::vector<Sudo>{Sudo(0, 0, Right(cell), Slots({}))});

    const MoveResult undo = rules->Undo();
    EXPECT_EQ(undo.score_change, 460);
    EXPECT_EQ(Shown(cell), Right(cell));
    EXPECT_FALSE(rules->board().HasNotes(cell));
    EXPECT_EQ(play().score, 460);
}

TEST_F(RulesTest, ANoteOverAWrongNumberRemovesItsErrorButNotTheMistake)
{
    Deal({{0, 0}, {8, 8}});
    const CellPos cell{0, 0};
    Enter(cell, Wrong(cell));
    rules->ToggleNoteMode();
    const MoveResult note = rules->ClickNumberKey(0);
    EXPECT_FALSE(note.mistake);
    EXPECT_EQ(Shown(cell), 0);
    EXPECT_TRUE(play().error_sudos.empty());
    // The list of wrong cells follows the board, while the mistake count only records what
    // happened and stays at 1.
    EXPECT_EQ(play().real_error_number, 1);
}

TEST_F(RulesTest, EraseInNoteModeRemovesANumberAsWithoutIt)
{
    Deal({{0, 0}, {8, 8}});
    Enter({0, 0}, Right({0, 0}));
    rules->ToggleNoteMode();
    const MoveResult erase = rules->Erase();
    EXPECT_EQ(Shown({0, 0}), 0);
    EXPECT_EQ(erase.score_change, -460);
    EXPECT_FALSE(rules->board().HasNotes({0, 0}));
}

TEST_F(RulesTest, ErasingNotesRecordsAStepAndEmptiesTheRecordWithoutARefresh)
{
    Deal({{0, 0}, {8, 8}});
    rules->ToggleNoteMode();
    // No cell was selected by hand: the notes 2 and 5 go to (0,0), the first empty cell of the new
    // game.
    rules->ClickNumberKey(1);
    rules->ClickNumberKey(4);
    const MoveResult erase = rules->Erase();
    EXPECT_TRUE(erase.acted);
    EXPECT_FALSE(erase.refresh);
    EXPECT_FALSE(rules->board().HasNotes({0, 0}));
    EXPECT_TRUE(play().GetSudoNoteNumbers(0, 0)->empty());
    EXPECT_EQ(play().steps.back().effect_sudos.at(0).note_numbers, Slots({2, 5}));
    EXPECT_FALSE(rules->Erase().acted);  // nothing left to erase

    rules->Undo();
    EXPECT_EQ(rules->board().At({0, 0}).note_numbers, Slots({2, 5}));
    // The board keeps notes as slots, the record as a plain list, and undo has to restore both.
    EXPECT_EQ(*play().GetSudoNoteNumbers(0, 0), (std::vector<std::int32_t>{2, 5}));
}

TEST_F(RulesTest, GivensTakeNoEntryEraseOrHint)
{
    Deal({{0, 0}, {8, 8}});
    rules->SelectCell({4, 4});
    EXPECT_TRUE(rules->IsGiven({4, 4}));
    // The given at (4,4) is 9, so this tries a 1; even a wrong number on a given must not count as
    // a move.
    EXPECT_FALSE(rules->ClickNumberKey(Wrong({4, 4}) - 1).acted);
    EXPECT_FALSE(rules->Erase().acted);
    EXPECT_FALSE(rules->Hint().acted);
    EXPECT_EQ(play().hint_number, 1);
    EXPECT_TRUE(play().steps.empty());
}

TEST_F(RulesTest, AHintReplacesAWrongNumberScoresAndLeavesNothingToUndo)
{
    Deal({{0, 0}, {0, 1}, {8, 8}});
    Enter({0, 1}, Right({0, 1}));
    Enter({0, 0}, Wrong({0, 0}));
    const MoveResult hint = rules->Hint();
    EXPECT_EQ(Shown({0, 0}), Right({0, 0}));
    EXPECT_TRUE(play().error_sudos.empty());
    EXPECT_FALSE(hint.mistake);
    // (0,1) is already correct, so the hint completes row, column and block just as an entry
    // would: 10 + 3 * 150.
    EXPECT_EQ(hint.score_change, 460);
    EXPECT_TRUE(hint.hints_changed);
    EXPECT_EQ(play().hint_number, 0);
    // The hint drops the whole history, including the step of the correct entry at (0,1).
    EXPECT_TRUE(play().steps.empty());
    EXPECT_FALSE(rules->Undo().acted);

    // A cell already showing the answer uses no hint; with none left a video is asked for.
    EXPECT_TRUE(rules->Hint().wants_video);
    rules->ChangeGameState(GameState::Pause);
    EXPECT_FALSE(rules->Hint().acted);
    // The reward both resumes the paused game and adds one hint.
    rules->RewardHint();
    EXPECT_EQ(play().gameState, GameState::Playing);
    EXPECT_EQ(play().hint_number, 1);
    // (0,0) already shows its answer, so the new hint must remain unspent.
    EXPECT_FALSE(rules->Hint().acted);
    EXPECT_EQ(play().hint_number, 1);
}

TEST_F(RulesTest, UndoOnAnEmptyHistoryDoesNothing)
{
    Deal({{0, 0}, {8, 8}});
    const MoveResult undo = rules->Undo();
    EXPECT_FALSE(undo.acted);
    EXPECT_EQ(Shown({0, 0}), 0);
}

TEST_F(RulesTest, UndoRestoresThePeersNotesAndSelectsTheCell)
{
    Deal({{0, 0}, {0, 1}, {8, 8}});
    const std::int32_t n = Right({0, 0});
    rules->SelectCell({0, 1});
    rules->ToggleNoteMode();
    rules->ClickNumberKey(n - 1);
    rules->ToggleNoteMode();
    Enter({0, 0}, n);
    // Moves the selection away, so that undo has to bring it back to the cell of the move.
    rules->SelectCell({8, 8});
    const MoveResult undo = rules->Undo();
    EXPECT_EQ(rules->selected(), (CellPos{0, 0}));
    EXPECT_TRUE(undo.selection_changed);
    EXPECT_EQ(Shown({0, 0}), 0);
    EXPECT_TRUE(rules->board().HasNote({0, 1}, n));
    EXPECT_EQ(*play().GetSudoNoteNumbers(0, 1), std::vector<std::int32_t>{n});
    EXPECT_EQ(play().current_sudo->row, 0);
    EXPECT_EQ(play().current_sudo->col, 0);
}

TEST_F(RulesTest, UndoContinuesAfterTheRecordWasSavedAndReadAgain)
{
    Deal({{0, 0}, {0, 1}, {8, 8}});
    Enter({0, 0}, Right({0, 0}));
    Enter({0, 1}, Right({0, 1}));
    ASSERT_TRUE(GameData::Instance().SaveData());
    Restart();
    // Points the play record at the Normal game again before the rules are built over it.
    PlayData::SetInstance(SudoDifficulty::Normal);
    Build();
    EXPECT_EQ(Shown({0, 1}), Right({0, 1}));
    rules->Undo();
    EXPECT_EQ(Shown({0, 1}), 0);
    EXPECT_EQ(Shown({0, 0}), Right({0, 0}));
    rules->Undo();
    EXPECT_EQ(Shown({0, 0}), 0);
    // The entries earned 160 (only the column was complete) and 460, and both amounts must come
    // off again after the reload.
    EXPECT_EQ(play().score, 0);
}

TEST_F(RulesTest, AReopenedGameShowsTheNotesThePlayerLastSaw)
{
    Deal({{0, 0}, {0, 1}, {0, 2}, {8, 8}});
    const std::int32_t n = Right({0, 0});
    rules->ToggleNoteMode();
    rules->SelectCell({0, 1});
    rules->ClickNumberKey(n - 1);  // removed automatically below
    rules->ClickNumberKey(Right({0, 1}) - 1);
    rules->SelectCell({0, 2});
    rules->ClickNumberKey(Right({0, 2}) - 1);  // erased below
    rules->Erase();
    rules->ToggleNoteMode();
    Enter({0, 0}, n);
    // A copy, since `Build` below destroys the rules object this board belongs to.
    const Board seen = rules->board();
    GameData::Instance().SaveData();
    Restart();
    Build();
    for (const CellPos pos : {CellPos{0, 0}, CellPos{0, 1}, CellPos{0, 2}}) {
        EXPECT_EQ(rules->board().At(pos), seen.At(pos)) << pos.row << "," << pos.col;
    }
}

TEST_F(RulesTest, MovesWaitWhileTheGameIsNotPlaying)
{
    Deal({{0, 0}, {8, 8}});
    rules->ChangeGameState(GameState::Pause);
    // `Enter` still selects the cell; it is the number key that must do nothing in a paused game.
    EXPECT_FALSE(Enter({0, 0}, Right({0, 0})).acted);
    EXPECT_EQ(Shown({0, 0}), 0);
    EXPECT_FALSE(rules->Undo().acted);
}

}  // namespace
}  // namespace Zelto::Sudoku
