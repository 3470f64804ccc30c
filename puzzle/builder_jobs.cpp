// The digging of the three builder passes.
#include "puzzle/builder_jobs.hpp"

#include <array>
#include <numeric>

#include "puzzle/deduction_solver.hpp"
#include "puzzle/exact_solver.hpp"
#include "puzzle/grid_generator.hpp"
#include "puzzle/puzzle_log.hpp"
#include "puzzle/sudoku_helper.hpp"

namespace Zelto::Sudoku {
namespace {

// Says that too many digs were tried and this attempt failed.
constexpr std::string_view kTooManyDigs = "挖洞次数过多,本次失败";

using BlockCounters = std::array<int, kMaxSide>;

std::size_t BlockIndex(int cell) { return static_cast<std::size_t>(kNineShape.BlockOf(cell / 9, cell % 9)); }

}  // namespace

// Digs holes into a fresh random solution until the target is met or the picks run out; a
// shortfall gives nullopt. Each pick is drawn from the cells not yet dug, and a block takes no
// more digs once its counter reaches the block limit.
std::optional<SudoData> FirstPassJob(RandomSource& random)
{
    const SudoInfo info = DifficultyInfo(SudoDifficulty::Special, false);
    const Grid solution = CreatGrid(info.Shape(), random);
    Grid puzzle = solution;
    BlockCounters counters{};
    std::array<int, kMaxCells> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    int picks = 0;
    int dug = 0;
    while (picks < BuilderConstants::FirstPassPicks && dug < BuilderConstants::FirstPassTarget) {
        // Holes dug so far fill the front of the list, so the draw skips them: with dug = 10 it
        // picks an index from 10 to 80.
        const int k = dug + random.Range(kMaxCells - dug);
        const int cell = cells[static_cast<std::size_t>(k)];
        ++picks;
        int& counter = counters[BlockIndex(cell)];
        // The pick is already counted here, so the loop ends even when every block is at its
        // limit.
        if (counter >= info.block_holes) continue;
        ++counter;  // stays raised even when the dig is undone
        // If the dig is undone, dug does not advance, and the cell stays in the open part where it
        // can be drawn again.
        std::swap(cells[static_cast<std::size_t>(dug)], cells[static_cast<std::size_t>(k)]);
        const std::int32_t value = puzzle.cells[static_cast<std::size_t>(cell)];
        puzzle.cells[static_cast<std::size_t>(cell)] = 0;
        // The first digs skip the solver. Later checks run on the whole puzzle, those holes
        // included, but a failure undoes only the latest dig.
        if (dug < BuilderConstants::FirstUncheckedDigs || SolveSoduku(puzzle, 9) == State::SUCCESS) {
            ++dug;
        } else {
            puzzle.cells[static_cast<std::size_t>(cell)] = value;
        }
    }
    if (dug < BuilderConstants::FirstPassTarget) {
        PuzzleLog(kTooManyDigs);
        return std::nullopt;
    }
    return SudoData(puzzle, solution);
}

// Digs further into an existing entry, trying each filled cell at most once, since a drawn cell
// leaves the list whether or not its dig holds. An entry of the wrong size or one that fails the
// consistency check gives nullopt.
std::optional<SudoData> SecondPassJob(const SudoData& classic, RandomSource& random)
{
    auto source = classic.GetResource(9);
    if (!source || classic.ResourceTable.size() != 81 || !IsConsistentEntry(classic, 9)) return std::nullopt;
    Grid puzzle = *source;
    BlockCounters counters{};
    std::array<int, kMaxCells> candidates{};
    int listed = 0;
    int empty = 0;
    for (int cell = 0; cell < kMaxCells; ++cell) {
        if (puzzle.cells[static_cast<std::size_t>(cell)] == 0) {
            // Holes the entry already has count toward its block's limit.
            ++counters[BlockIndex(cell)];
            ++empty;
        } else {
            candidates[static_cast<std::size_t>(listed++)] = cell;
        }
    }
    bool solved = false;
    for (int tries = 0; empty < BuilderConstants::SecondPassTarget && listed > 0;) {
        const int k = random.Range(listed);
        const int cell = candidates[static_cast<std::size_t>(k)];
        // Removing keeps the list's order, as the draw of the next element depends on it.
        std::copy(candidates.begin() + k + 1, candidates.begin() + listed, candidates.begin() + k);
        --listed;
        int& counter = counters[BlockIndex(cell)];
        // Skipping without a try cannot loop forever, because the list has already shrunk by one.
        if (counter >= BuilderConstants::BlockHoles) continue;  // no try counted
        const std::int32_t value = puzzle.cells[static_cast<std::size_t>(cell)];
        puzzle.cells[static_cast<std::size_t>(cell)] = 0;
        solved = SolveSoduku(puzzle, 9) == State::SUCCESS;
        if (solved) {
            ++counter;
            ++empty;
            if (empty >= BuilderConstants::SecondPassTarget - 1) PuzzleLog(std::to_string(empty));
        } else {
            puzzle.cells[static_cast<std::size_t>(cell)] = value;
        }
        if (++tries == BuilderConstants::SecondPassTries) {
            PuzzleLog(kTooManyDigs);
            break;
        }
    }
    // Reaching the target inside the loop always follows a successful check, so solved matters for
    // an entry that already had enough holes: the loop never runs and the result is nullopt.
    if (empty < BuilderConstants::SecondPassTarget || !solved) return std::nullopt;
    // Digging only empties cells, so the entry's solution table carries over as it is.
    return SudoData(ChangeToArray(puzzle), classic.RightTable);
}

// Empties the cells of `puzzle` once each in random order, keeping each empty while the puzzle
// keeps one solution; the number of empty cells.
int DigToMinimal(Grid& puzzle, RandomSource& random)
{
    const int count = puzzle.CellCount();
    std::array<int, kMaxCells> order{};
    std::iota(order.begin(), order.begin() + count, 0);
    // Only the first count entries are shuffled, 36 on a 6 x 6 grid; the rest of the array is
    // unused.
    for (int i = count - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.Range(i + 1))]);
    int empty = 0;
    // One pass is enough: further holes can only add solutions, so a cell that had to be put back
    // would fail again later.
    for (int k = 0; k < count; ++k) {
        const int cell = order[static_cast<std::size_t>(k)];
        const std::int32_t value = puzzle.cells[static_cast<std::size_t>(cell)];
        puzzle.cells[static_cast<std::size_t>(cell)] = 0;
        // A limit of 2 suffices, as a second solution already rules the dig out.
        if (CountSolutions(puzzle, 2).count == 1)
            ++empty;
        else
            puzzle.cells[static_cast<std::size_t>(cell)] = value;
    }
    return empty;
}

// Makes a single attempt on a new random solution. A puzzle that cannot be dug to min_holes gives
// nullopt, and trying again is left to the caller.
std::optional<SudoData> SixPuzzleJob(RandomSource& random, int min_holes)
{
    const Grid solution = CreatGrid(kSixShape, random);
    Grid puzzle = solution;
    if (DigToMinimal(puzzle, random) < min_holes) return std::nullopt;
    return SudoData(puzzle, solution);
}

}  // namespace Zelto::Sudoku
