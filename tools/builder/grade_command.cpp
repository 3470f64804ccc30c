// The grade command: how hard the puzzles of a set are for a human, per difficulty of the game.
// Each puzzle is prepared as the deal prepares it for that difficulty (moved, and answers revealed
// down to its number of empty cells, keeping its band) and solved by the step finder; the hardest technique it needed is
// counted.
#include <array>
#include <cstdio>
#include <string>

#include "puzzle/board_preparation.hpp"
#include "puzzle/random_source.hpp"
#include "puzzle/set_reader.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/steps/step_finder.hpp"
#include "puzzle/sudoku_helper.hpp"
#include "puzzle/text_file.hpp"
#include "tools/builder/commands.hpp"

namespace Zelto::Sudoku::Tool {
namespace {

// Measures how hard the puzzles of set files are by solving them with the step finder and tallying
// the results. GradeFile reads one set, counts its puzzles as stored, then prepares them again for
// every difficulty of the same board size and counts those boards separately. Count feeds one
// board into a Histogram and PrintHistogram prints it as two lines, techniques and bands. The four
// tallies belong together: each counted board adds one to a technique, a band and the board total.
struct Histogram {
    std::array<int, kTechniqueCount> hardest{};
    std::array<int, kBandCount> bands{};
    long long steps = 0;
    int boards = 0;
};

void PrintHistogram(const char* label, const Histogram& histogram)
{
    std::printf("  %-28s", label);
    for (int t = 0; t < kTechniqueCount; ++t) {
        const int count = histogram.hardest[static_cast<std::size_t>(t)];
        if (count) std::printf(" %s %d", std::string(TechniqueName(static_cast<Technique>(t))).c_str(), count);
    }
    // The average is guarded because a histogram may be empty, for example when no entry could be
    // prepared.
    std::printf("  (%.1f steps a board)\n",
                histogram.boards ? static_cast<double>(histogram.steps) / histogram.boards : 0.0);
    std::printf("  %-28s", "  bands");
    for (int b = 0; b < kBandCount; ++b) {
        const int count = histogram.bands[static_cast<std::size_t>(b)];
        // A band count above zero implies at least one board, so the percentage never divides by
        // zero. With 30 of 120 boards in a band it prints 25.0%.
        if (count)
            std::printf(" %s %d (%.1f%%)", std::string(BandName(static_cast<Band>(b))).c_str(), count,
                        100.0 * count / histogram.boards);
    }
    std::printf("\n");
}

void Count(Histogram& histogram, const Grid& board)
{
    const SolveReport report = SolveLogically(board);
    // An unsolved board is filed under None, not under the hardest technique reached before the
    // finder got stuck. The steps it did take still enter the average.
    const Technique hardest = report.solved ? report.hardest : Technique::None;
    ++histogram.hardest[static_cast<std::size_t>(hardest)];
    ++histogram.bands[static_cast<std::size_t>(BandOfTechnique(hardest))];
    histogram.steps += report.steps;
    ++histogram.boards;
}

bool GradeFile(const std::string& path, std::uint64_t seed)
{
    const auto text = ReadTextFile(path);
    if (!text) {
        std::printf("%s: cannot be read\n", path.c_str());
        return false;
    }
    const SetReadResult read = ReadPuzzleSet(*text, 0);
    if (read.entries.empty()) {
        std::printf("%s: no puzzle\n", path.c_str());
        return false;
    }
    // The first entry decides the size for the whole file: an answer of 81 cells means 9 x 9,
    // anything else is treated as 6 x 6.
    const int side = read.entries[0].RightTable.size() == 81 ? 9 : 6;
    std::printf("%s: %zu puzzles, %d x %d\n", path.c_str(), read.entries.size(), side, side);
    Histogram stored;
    for (const SudoData& entry : read.entries) {
        // An entry that yields no grid is left out, so the tally can be smaller than the puzzle
        // count printed above.
        if (const auto puzzle = entry.GetResource(side)) Count(stored, *puzzle);
    }
    PrintHistogram("as stored", stored);
    for (const SudoDifficulty difficulty : {SudoDifficulty::Infant, SudoDifficulty::Easy, SudoDifficulty::Challenge,
                                            SudoDifficulty::Normal, SudoDifficulty::Hard, SudoDifficulty::Special}) {
        // Only difficulties played on this board size apply to the set.
        if (SideOf(difficulty) != side) continue;
        const SudoInfo info = DifficultyInfo(difficulty, false);
        Histogram dealt;
        for (std::size_t i = 0; i < read.entries.size(); ++i) {
            // The seed depends on the file's seed and the entry's index alone, so a puzzle's
            // random sequence does not shift when an earlier entry fails or consumes more numbers.
            // The same index starts from the same seed at each difficulty.
            SeededRandom random(DeriveSeed(seed, i));
            Grid board, answer;
            // Entries that cannot be prepared for this difficulty are skipped, so the totals may
            // differ from one difficulty to the next.
            if (PrepareBoard(read.entries[i], info, random, board, answer, DealRulesFor(difficulty, IsEasierThan)))
                Count(dealt, board);
        }
        const std::string label = std::string(SudokuHelper::GetDifficultyKey(difficulty)) + " (" +
                                  std::to_string(info.holes) + " empty)";
        PrintHistogram(label.c_str(), dealt);
    }
    return true;
}

}  // namespace

int GradeCommand(const Arguments& arguments)
{
    if (arguments.words.empty()) {
        std::fputs("give one or more set files\n", stderr);
        return 2;
    }
    const std::uint64_t seed = arguments.Number("seed").value_or(1);
    bool all = true;
    // GradeFile stands before the && so that it runs for every file. Swapped, the first unreadable
    // file would stop the grading of the rest. With one bad file out of three, the other two are
    // still printed and the exit status is 1.
    for (const std::string& path : arguments.words) all = GradeFile(path, seed) && all;
    return all ? 0 : 1;
}

}  // namespace Zelto::Sudoku::Tool
