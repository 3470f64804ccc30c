/*
 * Tries the solving techniques one after another on a candidate board and reports the first that
 * applies. Three uses build on that search: a hint for the player, a full solve that applies step
 * after step and records what it needed, and an explanation of why a given value fits a given
 * cell. The order of the Technique enumerators drives them all, since it sets both which technique
 * is tried first and which counts as harder. Each search expects an emptied Step, because the
 * techniques append to its lists.
 */
#include "puzzle/steps/step_finder.hpp"

#include "puzzle/steps/techniques.hpp"

namespace Zelto::Sudoku {
namespace {

using namespace Techniques;

// Maps each technique to its search, with the subset or fish size as argument. WrongEntry needs
// the answer to compare with and None is no search, so both report false and may lie within a
// range passed to FindStep.
bool Try(const CandidateBoard& board, Technique technique, Step& step)
{
    switch (technique) {
    case Technique::FullHouse: return FullHouse(board, step);
    case Technique::NakedSingle: return NakedSingle(board, step);
    case Technique::HiddenSingleBlock: return HiddenSingle(board, UnitKind::Block, step);
    case Technique::HiddenSingleRow: return HiddenSingle(board, UnitKind::Row, step);
    case Technique::HiddenSingleColumn: return HiddenSingle(board, UnitKind::Column, step);
    case Technique::Pointing: return Pointing(board, step);
    case Technique::Claiming: return Claiming(board, step);
    case Technique::NakedPair: return NakedSubset(board, 2, step);
    case Technique::HiddenPair: return HiddenSubset(board, 2, step);
    case Technique::NakedTriple: return NakedSubset(board, 3, step);
    case Technique::HiddenTriple: return HiddenSubset(board, 3, step);
    case Technique::NakedQuad: return NakedSubset(board, 4, step);
    case Technique::HiddenQuad: return HiddenSubset(board, 4, step);
    case Technique::XWing: return Fish(board, 2, step);
    case Technique::Swordfish: return Fish(board, 3, step);
    case Technique::Jellyfish: return Fish(board, 4, step);
    case Technique::XYWing: return XYWing(board, step);
    case Technique::XYZWing: return XYZWing(board, step);
    case Technique::WWing: return WWing(board, step);
    case Technique::SimpleColouring: return SimpleColouring(board, step);
    case Technique::ForcingChain: return ForcingChain(board, step);
    case Technique::WrongEntry:
    case Technique::None: return false;
    }
    return false;
}

bool Full(const CandidateBoard& board) { return board.EmptyCount() == 0; }

// The single among `units` of the cell's row, column and block (or the cell itself) that
// places `value` in `cell` now.
std::optional<Step> SingleAt(const CandidateBoard& board, int cell, int value)
{
    // A value ruled out by a peer or by an earlier removal has no single here, even if the cell is
    // the last one empty in a unit.
    if (!board.Empty(cell) || !(board.Candidates(cell) & (1u << (value - 1)))) return std::nullopt;
    Step step;
    step.cell = cell;
    step.value = value;
    step.cells = {cell};
    step.digits = static_cast<std::uint16_t>(1u << (value - 1));
    // The order must match kHidden below, where the same index picks both the unit and its
    // technique.
    const int units[3] = {board.BlockUnit(cell), board.RowUnit(cell), board.ColumnUnit(cell)};
    for (int unit : units) {
        const std::uint8_t* cells = board.UnitCells(unit);
        int empty = 0;
        for (int k = 0; k < board.Side(); ++k) empty += board.Empty(cells[k]);
        // The cell itself is empty, so a count of one means it is the last empty cell of the unit.
        if (empty == 1) {
            step.technique = Technique::FullHouse;
            step.units = {board.Ref(unit)};
            return step;
        }
    }
    // `digits` holds only the bit of `value`, so equality means that no other candidate is left.
    if (board.Candidates(cell) == step.digits) {
        step.technique = Technique::NakedSingle;
        step.units = {board.Ref(units[1]), board.Ref(units[2]), board.Ref(units[0])};
        return step;
    }
    constexpr Technique kHidden[3] = {Technique::HiddenSingleBlock, Technique::HiddenSingleRow,
                                      Technique::HiddenSingleColumn};
    for (int i = 0; i < 3; ++i) {
        // The cell has `value` as a candidate and lies in the unit, so a count of one can only be
        // this cell.
        if ((board.CellsWith(value) & board.UnitSet(units[i])).Count() == 1) {
            step.technique = kHidden[i];
            step.units = {board.Ref(units[i])};
            return step;
        }
    }
    return std::nullopt;
}

// Clearing the vectors keeps their memory, which lets SolveLogically reuse one Step through a
// whole solve. A field added to Step must be reset here too, or it would carry over from one
// search to the next.
void Reset(Step& step)
{
    step.technique = Technique::None;
    step.cells.clear();
    step.other_cells.clear();
    step.units.clear();
    step.digits = 0;
    step.cell = -1;
    step.value = 0;
    step.removals.clear();
}

}  // namespace

// Walks the enumerators from `easiest` to `hardest`, both included, so moving one in the enum
// changes which step is found. When nothing applies, or the range is empty, `step` ends up reset
// with technique None, which callers test for.
void FindStep(const CandidateBoard& board, Technique easiest, Technique hardest, Step& step)
{
    for (int t = static_cast<int>(easiest); t <= static_cast<int>(hardest); ++t) {
        Reset(step);
        if (Try(board, static_cast<Technique>(t), step)) return;
    }
    Reset(step);
}

Step FindStep(const CandidateBoard& board, Technique easiest, Technique hardest)
{
    Step step;
    FindStep(board, easiest, hardest, step);
    return step;
}

int FirstWrongEntry(const Grid& board, const Grid& answer)
{
    // Grids of different size cannot be compared cell by cell, and -1 here reads the same as
    // having no wrong entry.
    if (board.side != answer.side) return -1;
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        const auto value = board.cells[static_cast<std::size_t>(cell)];
        if (value != 0 && value != answer.cells[static_cast<std::size_t>(cell)]) return cell;
    }
    return -1;
}

Step FindNextStep(const Grid& board, const Grid& answer)
{
    // Wrong entries come first because candidates are computed from the entered values: steps
    // drawn from a wrong one could lead away from the answer.
    if (const int wrong = FirstWrongEntry(board, answer); wrong >= 0) {
        Step step;
        step.technique = Technique::WrongEntry;
        step.cell = wrong;
        step.value = board.cells[static_cast<std::size_t>(wrong)];
        step.cells = {wrong};
        return step;
    }
    return FindStep(CandidateBoard(board));
}

// Every round starts again at FullHouse, so after each removal the easier techniques get their
// chance first. `counts` and `hardest` thus reflect a solver that always takes the easiest step it
// knows.
SolveReport SolveLogically(const Grid& board, Technique hardest)
{
    SolveReport report;
    CandidateBoard candidates(board);
    Step step;
    while (!Full(candidates)) {
        FindStep(candidates, Technique::FullHouse, hardest, step);
        // No technique up to `hardest` applies, so the report ends with the board as far as it got
        // and `solved` false.
        if (step.technique == Technique::None) break;
        ++report.counts[static_cast<std::size_t>(step.technique)];
        ++report.steps;
        if (step.technique > report.hardest) report.hardest = step.technique;
        candidates.Apply(step);
    }
    // This tests only that no cell is empty; nothing here is compared with an answer.
    report.solved = Full(candidates);
    report.end = candidates.Values();
    return report;
}

std::optional<PlacementReason> ExplainPlacement(const Grid& board, int cell, int value, Technique hardest)
{
    CandidateBoard candidates(board);
    // The range check has to come before SingleAt, which uses the cell as an index and the value
    // as a shift count.
    if (cell < 0 || cell >= candidates.CellCount() || value < 1 || value > candidates.Side()) return std::nullopt;
    PlacementReason reason;
    // The single is looked for again after each step, so no more steps are applied than it takes
    // for one to appear. The bound ends the search with no reason after 64 rounds.
    for (int round = 0; round < 64; ++round) {
        if (auto single = SingleAt(candidates, cell, value)) {
            reason.single = std::move(*single);
            return reason;
        }
        // Starting at Pointing leaves out the singles, which would fill other cells instead of
        // explaining this one.
        const Step removal = FindStep(candidates, Technique::Pointing, hardest);
        if (removal.technique == Technique::None) return std::nullopt;
        // `after` keeps the hardest technique needed before the single showed, not the last one
        // applied.
        if (removal.technique > reason.after) reason.after = removal.technique;
        candidates.Apply(removal);
    }
    return std::nullopt;
}

}  // namespace Zelto::Sudoku
