// Importing a puzzle: the forms read, every refusal, the solution and the difficulty.
#include "puzzle/puzzle_import.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Zelto::Sudoku {
namespace {

// Checks ImportPuzzle with one table of texts and DifficultyForEmptyCells with another. The texts
// are variants of a few fixed boards, so an accepted one must come back with the known solution. A
// refused one must carry the fault that fits its defect.
constexpr const char* kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The same board with 51 cells emptied ('.' form): one solution, kSolved.
constexpr const char* kDots = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Blocks on this board are two rows high and three columns wide, such as 123 over 456 at the top
// left.
constexpr const char* kSixSolved = "123456456123231564564231312645645312";

std::string Zeros(std::string text)
{
    for (char& c : text) {
        c = c == '.' ? '0' : c;
    }
    return text;
}

// The dotted board as nine lines of spaced cells, the way it is often printed.
std::string Printed()
{
    std::string out;
    const std::string cells = kDots;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            out += cells[static_cast<std::size_t>(r * 9 + c)];
            // The last cell of a row gets a line end of two characters, the others a space.
            out += c == 8 ? "\r\n" : " ";
        }
    }
    // Blank characters at both ends, a tab among them, make sure that not only those between cells
    // are skipped.
    return "  " + out + "\n\t";
}

TEST(PuzzleImport, ReadsTheCommonFormsAndRefusesWhatIsNoPuzzle)
{
    std::string six = kSixSolved;
    // Steps of seven on a board six wide follow the main diagonal. Each row loses one cell and
    // still shows its other five values, so the solution stays unique.
    for (int i : {0, 7, 14, 21, 28, 35}) {
        six[static_cast<std::size_t>(i)] = '0';
    }
    std::string sixWithSeven = six;
    // The 7 replaces one of the emptied cells, so the length is still 36 and the fault must come
    // from the digit.
    sixWithSeven[0] = '7';
    std::string conflicting = kDots;
    conflicting[2] = '5';  // a second 5 in the first row
    // A refused text has side 0 only to fill the column; the side is compared only for accepted
    // puzzles.
    const struct {
        const char* what;
        std::string text;
        ImportFault fault;
        int side;
    } cases[] = {
        {"dots", kDots, ImportFault::None, 9},
        {"zeros", Zeros(kDots), ImportFault::None, 9},
        {"printed over lines with spaces", Printed(), ImportFault::None, 9},
        {"a 6 x 6 board", six, ImportFault::None, 6},
        {"one cell short", std::string(kDots).substr(1), ImportFault::BadLength, 0},
        {"one cell too many", std::string(kDots) + ".", ImportFault::BadLength, 0},
        {"empty", "", ImportFault::BadLength, 0},
        {"a long text", std::string(5000, '1'), ImportFault::BadLength, 0},
        {"a letter", std::string(kDots).replace(3, 1, "x"), ImportFault::BadCharacter, 0},
        {"a separator", std::string(kDots).replace(3, 1, "|"), ImportFault::BadCharacter, 0},
        {"a 7 on a 6 x 6 board", sixWithSeven, ImportFault::BadCharacter, 0},
        {"givens that clash", conflicting, ImportFault::NoSolution, 0},
        {"an empty board: many solutions", std::string(81, '.'), ImportFault::SeveralSolutions, 0},
        {"a full grid", kSolved, ImportFault::NothingToFill, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportedPuzzle got = ImportPuzzle(c.text);
        EXPECT_EQ(got.fault, c.fault);
        EXPECT_EQ(got.Ok(), c.fault == ImportFault::None);
        if (got.Ok()) {
            EXPECT_EQ(got.puzzle.side, c.side);
            EXPECT_EQ(GridToText(got.answer), c.side == 9 ? std::string(kSolved) : std::string(kSixSolved));
            for (int i = 0; i < got.puzzle.CellCount(); ++i) {
                // Each given must survive into the answer: a cell is either empty or equal to the
                // solved value.
                const int given = got.puzzle.Flat()[static_cast<std::size_t>(i)];
                EXPECT_TRUE(given == 0 || given == got.answer.Flat()[static_cast<std::size_t>(i)]) << i;
            }
        }
    }
}

TEST(PuzzleImport, AnAcceptedBoardPlaysAtTheDifficultyItsEmptyCellsReach)
{
    EXPECT_EQ(ImportPuzzle(kDots).difficulty, SudoDifficulty::Normal);  // 51 empty
    // The cases sit on both sides of each step on the nine-sided board: 50 and 51, 55 and 56, 57
    // and 58. On the six-sided board both 1 and 25 empty cells give Infant.
    const struct {
        int side;
        int empty;
        SudoDifficulty difficulty;
    } cases[] = {
        {9, 1, SudoDifficulty::Easy},    {9, 45, SudoDifficulty::Easy},    {9, 50, SudoDifficulty::Easy},
        {9, 51, SudoDifficulty::Normal}, {9, 55, SudoDifficulty::Normal},  {9, 56, SudoDifficulty::Hard},
        {9, 57, SudoDifficulty::Hard},   {9, 58, SudoDifficulty::Special}, {9, 64, SudoDifficulty::Special},
        {6, 1, SudoDifficulty::Infant},  {6, 25, SudoDifficulty::Infant},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " side, " + std::to_string(c.empty) + " empty");
        EXPECT_EQ(DifficultyForEmptyCells(c.side, c.empty), c.difficulty);
    }
}

}  // namespace
}  // namespace Zelto::Sudoku
