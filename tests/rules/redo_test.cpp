// Redo: what undo took back comes back exactly, and only until the player moves again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "records/format/record_json.hpp"
#include "tests/rules/rules_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RulesTest;

// (0,1) shares the row and the block with (0,0); (4,0) only the column.
const std::vector<CellPos> kHoles{{0, 0}, {0, 1}, {4, 0}, {8, 8}};

// One sequence of moves with the number of undos that goes with it. Each undo must act, so `undos`
// may not exceed the steps the moves record; selecting a cell and switching note mode record none.
struct RedoCase {
    std::string name;
    std::function<void(PlayRules&, const Grid&)> moves;  // the moves undone and redone
    int undos;
};

// Notes `n` in each of `cells`.
void NoteAll(PlayRules& rules, const std::vector<CellPos>& cells, std::int32_t n)
{
    // The mode is flipped, not set, so it must be off on entry; the second flip at the end leaves
    // it off again.
    rules.ToggleNoteMode();
    for (const CellPos cell : cells) {
        rules.SelectCell(cell);
        // In note mode the key sets the note `n` and records one step per cell. The last cell
        // stays selected, which callers may build on.
        rules.ClickNumberKey(n - 1);
    }
    rules.ToggleNoteMode();
}

// The record as it is used: of the remembered cell only its place counts.
std::string UsedRecord(PlayData play)
{
    // `play` is a copy, so blanking the number and notes of the remembered cell leaves the
    // caller's record as it is. Without this, two records that differ only in that cached content
    // would compare as different.
    if (play.current_sudo) play.current_sudo = Sudo(play.current_sudo->row, play.current_sudo->col, 0, {});
    return RecordToJson(play).dump();
}

class RedoReplays : public RulesTest, public ::testing::WithParamInterface<RedoCase> {};

// Plays the moves, takes back `undos` steps, redoes as many, and compares board, selection, score
// and record with what was there before the first undo.
TEST_P(RedoReplays, TheGameAfterUndoAndRedoIsTheGameBeforeTheUndo)
{
    const RedoCase& c = GetParam();
    Deal(kHoles);
    settings().current_show_error = false;
    c.moves(*rules, answer);
    // A copy is needed here: `play()` returns a reference to the live record, which the undos
    // below change.
    const PlayData before = play();
    const auto shown = ShownBoard(rules->board());
    const auto selected = rules->selected();

    for (int i = 0; i < c.undos; ++i) ASSERT_TRUE(rules->Undo().acted) << i;
    ASSERT_TRUE(rules->CanRedo());
    // The starting point for the sum at the end, as undo has by now taken points off.
    const std::int32_t undone_score = play().score;
    std::int32_t redone_score = 0;
    for (int i = 0; i < c.undos; ++i) {
        const MoveResult redo = rules->Redo();
        ASSERT_TRUE(redo.acted) << i;
        // Replaying a wrong entry must not report a new mistake, or one slip would be counted
        // again with every redo.
        EXPECT_FALSE(redo.mistake) << i;
        redone_score += redo.score_change;
    }
    // As many redos as undos use up everything that can be redone; one more must be refused
    // without acting.
    EXPECT_FALSE(rules->CanRedo());
    EXPECT_FALSE(rules->Redo().acted);

    EXPECT_EQ(ShownBoard(rules->board()), shown);
    EXPECT_EQ(rules->selected(), selected);
    EXPECT_EQ(play().score, before.score);
    EXPECT_EQ(play().real_error_number, before.real_error_number);
    // Steps, notes, wrong entries and the remembered cell: the record is the one undo started from.
    EXPECT_EQ(UsedRecord(play()), UsedRecord(before));
    // The screen adds up the changes it is told: they must lead to the score.
    EXPECT_EQ(undone_score + redone_score, before.score);
}

// The moves use fixed holes of the known grid: the answers are 1 at (0,0), 2 at (0,1) and 5 at
// (4,0).
INSTANTIATE_TEST_SUITE_P(Moves, RedoReplays,
                         ::testing::Values(RedoCase{"CorrectEntry",
                                                    [](PlayRules& r, const Grid& answer) {
                                                        r.SelectCell({0, 0});
                                                        r.ClickNumberKey(answer.At(0, 0) - 1);
                                                    },
                                                    1},
                                           RedoCase{"WrongEntry",
                                                    [](PlayRules& r, const Grid& answer) {
                                                        r.SelectCell({0, 0});
                                                        // The answer taken as a key index is one key too
                                                        // far, which gives the next number: answer 1 presses
                                                        // key 1 and enters 2. The remainder turns 9 into key
                                                        // 0, so the index stays in 0 to 8.
                                                        r.ClickNumberKey(answer.At(0, 0) % 9);
                                                    },
                                                    1},
                                           RedoCase{"EntryThatRemovedPeerNotes",
                                                    [](PlayRules& r, const Grid& answer) {
                                                        // Two notes and one entry make three steps. The
                                                        // entry's step also carries the notes of both peers,
                                                        // so its undo and redo must move three cells
                                                        // together.
                                                        NoteAll(r, {{0, 1}, {4, 0}}, answer.At(0, 0));
                                                        r.SelectCell({0, 0});
                                                        r.ClickNumberKey(answer.At(0, 0) - 1);
                                                    },
                                                    3},
                                           RedoCase{"NoteOverACorrectNumber",
                                                    [](PlayRules& r, const Grid& answer) {
                                                        r.SelectCell({0, 0});
                                                        r.ClickNumberKey(answer.At(0, 0) - 1);
                                                        r.ToggleNoteMode();
                                                        // Puts note 3 over the correct number, which also
                                                        // takes its points; redo has to repeat both the gain
                                                        // and the loss.
                                                        r.ClickNumberKey(2);
                                                    },
                                                    2},
                                           RedoCase{"EraseOfAWrongNumberAndOfNotes",
                                                    [](PlayRules& r, const Grid& answer) {
                                                        r.SelectCell({0, 1});
                                                        // The answer 2 presses key 2, so a wrong 3 is
                                                        // entered and then erased.
                                                        r.ClickNumberKey(answer.At(0, 1) % 9);
                                                        r.Erase();
                                                        NoteAll(r, {{4, 0}}, 3);
                                                        // `NoteAll` left (4,0) selected, so this erases the
                                                        // note just made there. Entry, erase, note and erase
                                                        // make four steps.
                                                        r.Erase();
                                                    },
                                                    4},
                                           RedoCase{"FilledNotes",
                                                    [](PlayRules& r, const Grid&) {
                                                        r.SelectCell({4, 0});
                                                        r.FillNotes();
                                                    },
                                                    1}),
                         [](const ::testing::TestParamInfo<RedoCase>& info) { return info.param.name; });

TEST_F(RulesTest, RedoBringsBackTheNewestUndoneMoveFirst)
{
    Deal(kHoles);
    Enter({0, 0}, Right({0, 0}));
    Enter({0, 1}, Right({0, 1}));
    // Undo runs from the newest move back: first (0,1) is emptied, then (0,0).
    rules->Undo();
    rules->Undo();
    // (0,0) was undone last and therefore returns first, which restores the order in which the
    // moves were played.
    rules->Redo();
    EXPECT_EQ(Shown({0, 0}), Right({0, 0}));
    EXPECT_EQ(Shown({0, 1}), 0);
    EXPECT_EQ(rules->selected(), (CellPos{0, 0}));
    rules->Redo();
    EXPECT_EQ(Shown({0, 1}), Right({0, 1}));
}

// One kind of move, made with (0,1) selected, that must discard what could be redone.
struct EndsRedoCase {
    std::string name;
    std::function<void(PlayRules&, const Grid&)> move;
};

class NewMoveEndsRedo : public RulesTest, public ::testing::WithParamInterface<EndsRedoCase> {};

// Undoes an entry at (0,0), makes the case's move elsewhere and checks that the undone entry is
// gone for good.
TEST_P(NewMoveEndsRedo, NothingIsLeftToRedo)
{
    Deal(kHoles);
    Enter({0, 0}, Right({0, 0}));
    rules->Undo();
    ASSERT_TRUE(rules->CanRedo());
    // Selecting alone keeps redo available, so whatever ends it comes from the move that follows.
    rules->SelectCell({0, 1});
    GetParam().move(*rules, answer);
    EXPECT_FALSE(rules->CanRedo());
    EXPECT_FALSE(rules->Redo().acted);
    // None of the moves puts a number into (0,0), so a number there could only come from a redo.
    EXPECT_EQ(Shown({0, 0}), 0);
}

// Each move starts from the empty cell (0,1), with note mode off.
INSTANTIATE_TEST_SUITE_P(Moves, NewMoveEndsRedo,
                         ::testing::Values(EndsRedoCase{"Entry",
                                                        [](PlayRules& r, const Grid& answer) {
                                                            r.ClickNumberKey(answer.At(0, 1) - 1);
                                                        }},
                                           EndsRedoCase{"Note",
                                                        [](PlayRules& r, const Grid&) {
                                                            r.ToggleNoteMode();
                                                            r.ClickNumberKey(0);
                                                        }},
                                           EndsRedoCase{"EraseNotes",
                                                        [](PlayRules& r, const Grid&) {
                                                            // The cell needs a note first, because an erase with
                                                            // nothing to remove does not act.
                                                            r.ToggleNoteMode();
                                                            r.ClickNumberKey(0);
                                                            r.ToggleNoteMode();
                                                            r.Erase();
                                                        }},
                                           EndsRedoCase{"Hint", [](PlayRules& r, const Grid&) { r.Hint(); }},
                                           EndsRedoCase{"FillNotes", [](PlayRules& r, const Grid&) { r.FillNotes(); }}),
                         [](const ::testing::TestParamInfo<EndsRedoCase>& info) { return info.param.name; });

TEST_F(RulesTest, SelectingACellKeepsWhatCanBeRedone)
{
    Deal(kHoles);
    Enter({0, 0}, Right({0, 0}));
    rules->Undo();
    rules->SelectCell({8, 8});
    // The redone step knows its own cell: the number returns to (0,0) although (8,8) is selected.
    EXPECT_TRUE(rules->Redo().acted);
    EXPECT_EQ(Shown({0, 0}), Right({0, 0}));
}

TEST_F(RulesTest, ASecondChanceLeavesTheRevivedWrongEntryOutOfRedo)
{
    Deal(kHoles);
    // Two mistakes, each erased so that the cell is free again; the count stays at 2, and the next
    // wrong entry is the third, which fails the game.
    for (int i = 0; i < 2; ++i) {
        Enter({0, 0}, Wrong({0, 0}));
        rules->Erase();
    }
    ASSERT_TRUE(Enter({0, 1}, Wrong({0, 1})).failed);
    // The second chance empties (0,1) itself. That is not an undo by the player, so the wrong
    // number must not be offered for redo.
    rules->SecondChance();
    EXPECT_FALSE(rules->CanRedo());
    EXPECT_EQ(Shown({0, 1}), 0);
}

}  // namespace
}  // namespace Zelto::Sudoku
