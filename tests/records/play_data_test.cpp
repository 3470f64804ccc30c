// The game record's operations: resets, grids, entries, notes, wrong entries and the history.
#include <gtest/gtest.h>

#include "records/play/play_data.hpp"
#include "records/root/game_data.hpp"

namespace Zelto::Sudoku {
namespace {

class PlayDataTest : public ::testing::Test {
protected:
    // Nearly every field gets a value other than its default, so that a reset which forgets one is
    // noticed by the tests below.
    void SetUp() override
    {
        play.difficulty = SudoDifficulty::Infant;
        Grid puzzle(6), answer(6);
        for (int r = 0; r < 6; ++r) {
            // The row shifts are 0, 3, 1, 4, 2, 5, so row 0 reads 1 to 6. That makes the entry 2
            // at column 1 correct and the 5 at column 2 wrong, since 3 belongs there.
            for (int c = 0; c < 6; ++c) answer.At(r, c) = (r * 3 + r / 2 + c) % 6 + 1;
        }
        puzzle.At(0, 0) = answer.At(0, 0);
        play.SetResourceTable(puzzle);
        play.SetRightTable(answer);
        play.score = 300;
        play.trick = 12.5f;
        play.real_error_number = 2;
        play.ad_save_error_number = 1;
        play.hint_number = 0;
        play.gameState = GameState::Playing;
        play.current_sudo = Sudo(1, 1, 0);
        play.ChangePlayTable(0, 1, 2);
        // The cell and the typed number are passed apart: the record takes 5 from the second
        // argument, not the 0 in the Sudo.
        play.AddErrorSudo(Sudo(0, 2, 0), 5);
        play.AddStep(SudoStep(Sudo(0, 1, 0)));
    }

    PlayData play;
    SetData settings;
};

TEST_F(PlayDataTest, RestartKeepsThePuzzleAndResetsEverythingElse)
{
    settings.next_show_error = false;
    settings.show_message = true;
    // A restart also changes the settings passed in: next_show_error becomes current_show_error,
    // so that choice takes effect with the new round, and show_message is cleared.
    play.RestartOrNewGame(true, settings);
    EXPECT_EQ(play.resource_table.size(), 36u);
    EXPECT_EQ(play.right_table.size(), 36u);
    EXPECT_TRUE(play.play_table.empty());
    EXPECT_TRUE(play.error_sudos.empty());
    EXPECT_TRUE(play.steps.empty());
    EXPECT_FALSE(play.current_sudo.has_value());
    EXPECT_EQ(play.score, 0);
    EXPECT_EQ(play.hint_number, 1);
    EXPECT_EQ(play.trick, 0.0f);
    EXPECT_EQ(play.real_error_number, 0);
    EXPECT_EQ(play.ad_save_error_number, 0);
    EXPECT_EQ(play.gameState, GameState::Showing);
    EXPECT_FALSE(settings.current_show_error);
    EXPECT_FALSE(settings.show_message);
}

TEST_F(PlayDataTest, ANewGameEmptiesThePuzzleButKeepsTheOldAnswer)
{
    play.RestartOrNewGame(false, settings);
    EXPECT_TRUE(play.resource_table.empty());
    // A filled right_table is therefore no sign that a puzzle has been dealt; resource_table is
    // the one to ask.
    EXPECT_EQ(play.right_table.size(), 36u);
    EXPECT_EQ(play.hint_number, 1);
}

TEST_F(PlayDataTest, GridsHaveTheSideOfTheDifficulty)
{
    EXPECT_EQ(play.GetRightTable().side, 6);
    play.difficulty = SudoDifficulty::Challenge;
    EXPECT_EQ(play.GetRightTable().side, 9);
    // The table still has 36 cells while the side is now 9. Cells are placed by their own row and
    // column, not by their position in the list, so (5, 5) still finds its number.
    EXPECT_EQ(play.GetRightTable().At(5, 5), play.GetRightSudoNumber(5, 5));
}

TEST_F(PlayDataTest, TheFullTableShowsGivensEntriesAndWrongEntries)
{
    const Grid shown = play.GetFullPlayingTable();
    EXPECT_EQ(shown.At(0, 0), play.GetRightSudoNumber(0, 0));  // given
    EXPECT_EQ(shown.At(0, 1), 2);                              // correct entry
    EXPECT_EQ(shown.At(0, 2), 5);                              // wrong entry, whose play record is absent
    EXPECT_EQ(shown.At(3, 3), 0);
    // An entry of 0 now exists for the cell that has the wrong 5. The 5 is still shown, so error
    // records have to be laid over the play records and not the other way round.
    play.ChangePlayTable(0, 2, 0);
    EXPECT_EQ(play.GetFullPlayingTable().At(0, 2), 5);  // still shown over its play record of 0
}

TEST_F(PlayDataTest, CellsOffTheBoardNeverReachTheGrid)
{
    // These cells are put straight into the lists, as a damaged record could hold them. Written to
    // a 6 x 6 grid unchecked, row 9 or column 40 would land outside its storage.
    play.play_table.emplace_back(9, 2, 4);
    play.error_sudos.emplace_back(-1, 40, 4);
    const Grid shown = play.GetFullPlayingTable();
    EXPECT_EQ(shown.side, 6);
    EXPECT_EQ(play.GetRightSudoNumber(9, 2), 0);
}

TEST_F(PlayDataTest, GivensAreTheCellsWithAPuzzleNumber)
{
    EXPECT_TRUE(play.ResourceHasSudo(Sudo(0, 0, 0)));
    // The puzzle table lists all 36 cells, empty ones with 0, so finding the cell is not enough;
    // its number decides.
    EXPECT_FALSE(play.ResourceHasSudo(Sudo(0, 1, 0)));
    PlayData empty;
    EXPECT_FALSE(empty.ResourceHasSudo(Sudo(0, 0, 0)));
}

TEST_F(PlayDataTest, TogglingANoteTwiceLeavesTheRecordWithNoNotes)
{
    play.AddPlayTableNote(3, 3, 4);
    play.AddPlayTableNote(3, 3, 6);
    ASSERT_NE(play.GetSudoNoteNumbers(3, 3), nullptr);
    EXPECT_EQ(*play.GetSudoNoteNumbers(3, 3), (std::vector<std::int32_t>{4, 6}));
    play.AddPlayTableNote(3, 3, 4);
    play.AddPlayTableNote(3, 3, 6);
    // A null pointer means that the cell has no play record, an empty list that it has one without
    // notes. Callers must tell the two apart before they dereference.
    ASSERT_NE(play.GetSudoNoteNumbers(3, 3), nullptr);
    EXPECT_TRUE(play.GetSudoNoteNumbers(3, 3)->empty());
    EXPECT_EQ(play.GetSudoNoteNumbers(4, 4), nullptr);
    play.ChangePlayTableNote(3, 3, {1, 2});
    EXPECT_EQ(*play.GetSudoNoteNumbers(3, 3), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(PlayDataTest, ACellHasOneErrorRecordAtMost)
{
    play.AddErrorSudo(Sudo(0, 2, 0, {0, 2, 0, 0, 0, 0}), 6);
    ASSERT_EQ(play.error_sudos.size(), 1u);
    // The second wrong number, 6, does not replace the first; the record stays as it was until
    // RemoveError takes it out.
    EXPECT_EQ(play.error_sudos[0].number, 5);
    play.RemoveError(Sudo(0, 2, 0));
    play.RemoveError(Sudo(0, 2, 0));
    EXPECT_TRUE(play.error_sudos.empty());
}

TEST_F(PlayDataTest, UndoOnAnEmptyHistoryReturnsNoneAndChangesNothing)
{
    // SetUp has already added one step, so the history must be emptied first.
    play.ClearStep();
    const PlayData before = play;
    EXPECT_FALSE(play.Undo().has_value());
    EXPECT_EQ(play, before);
}

TEST_F(PlayDataTest, UndoHandsItsSnapshotsToTheErrorRecords)
{
    play.AddStep(SudoStep({Sudo(0, 2, 3, {1, 0, 0, 0, 0, 0}), Sudo(4, 4, 0)}));
    const auto step = play.Undo();
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->effect_sudos.size(), 2u);
    // The cell's error record held 5 and now has the number and notes of the snapshot. The other
    // cell, (4, 4), has no error record, and undoing only the newest step leaves the one from
    // SetUp.
    EXPECT_EQ(play.error_sudos[0].number, 3);
    EXPECT_EQ(play.error_sudos[0].note_numbers, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(play.steps.size(), 1u);
}

TEST_F(PlayDataTest, TheHistoryAndASelectionSurviveTheStoredForm)
{
    PlayData without_selection = play;
    without_selection.current_sudo.reset();
    auto read = ReadRecordText<PlayData>(WriteRecordText(without_selection));
    ASSERT_TRUE(read.has_value());
    // The stored form has no way to say that nothing is selected: the cell of zeros reads back as
    // a selection of row 0, column 0.
    ASSERT_TRUE(read->current_sudo.has_value());
    EXPECT_EQ(read->current_sudo->row, 0);
    EXPECT_EQ(read->current_sudo->col, 0);
    ASSERT_TRUE(read->Undo().has_value());  // undo continues where it stopped
    EXPECT_FALSE(read->Undo().has_value());
}

TEST_F(PlayDataTest, CountedMistakesAreMadeMinusForgiven)
{
    EXPECT_EQ(play.CountedMistakes(), 1);
    play.real_error_number = -2147483647 - 1;
    play.ad_save_error_number = 5;
    // The plain difference would lie 5 below the smallest 32-bit integer, which is undefined for
    // signed numbers, so the result stops at that smallest value.
    EXPECT_EQ(play.CountedMistakes(), -2147483647 - 1);
}

}  // namespace
}  // namespace Zelto::Sudoku
