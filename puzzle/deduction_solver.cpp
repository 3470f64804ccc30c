// The deduction solver on candidate bitmasks. The rule passes follow an exact order (lists are
// gathered for every unit first, then judged on the live candidates) because the row, column
// and block rules are not confluent: a cell that drops to three candidates can join a list and
// spoil a pair that an earlier order would have used.
#include "puzzle/deduction_solver.hpp"

#include <bit>

#include "puzzle/bit_count.hpp"
#include "puzzle/board_units.hpp"

namespace Zelto::Sudoku {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

constexpr int kOther = 0;   // four or more candidates
constexpr int kList = 1;    // two or three: may be part of a naked pair or triple
constexpr int kNearly = 2;  // one or none: decides the cell, or contradicts

constexpr std::array<std::uint8_t, 512> kKinds = [] {
    std::array<std::uint8_t, 512> kinds{};
    for (unsigned set = 0; set < kinds.size(); ++set) {
        const int count = CountBits(static_cast<std::uint16_t>(set));
        kinds[set] = static_cast<std::uint8_t>(count <= 1 ? kNearly : count <= 3 ? kList : kOther);
    }
    return kinds;
}();

int KindOf(std::uint16_t set) { return kKinds[set & 511u]; }

// Cells of one unit that carry 2 or 3 candidates, gathered before any of them is judged.
struct UnitList {
    CellSet members;
    std::array<std::uint8_t, 3> cells{};
    int size = 0;
    std::uint16_t set = 0;  // the candidates of the first cell, once judged
};

using UnitTable = std::array<std::array<std::uint8_t, kMaxSide>, kMaxSide>;

constexpr int kRows = 0;
constexpr int kCols = 1;
constexpr int kBlocks = 2;

// A unit's list: its cells that carried 2 or 3 candidates when the rule began. A unit with more
// or fewer of them could never pass JudgeSameCandidates and gets an empty list.
void GatherUnit(std::uint16_t members, const std::array<std::uint8_t, kMaxSide>& unit, UnitList& list)
{
    list.size = CountBits(members);
    if (list.size != 2 && list.size != 3) {
        list.size = 0;
        return;
    }
    list.members = CellSet{};
    for (int k = 0; k < list.size; ++k, members = static_cast<std::uint16_t>(members & (members - 1))) {
        const int cell = unit[At(std::countr_zero(members))];
        list.cells[At(k)] = static_cast<std::uint8_t>(cell);
        list.members.Add(cell);
    }
}

// Judges a gathered list on the cells' current candidates (JudgeSameCandidates, inline).
bool JudgeLive(const CandidateGrid& grid, UnitList& list)
{
    const std::uint16_t first = grid.Candidates(list.cells[0]);
    if (CountBits(first) != list.size) return false;
    for (int k = 1; k < list.size; ++k) {
        if (grid.Candidates(list.cells[At(k)]) != first) return false;
    }
    list.set = first;
    return true;
}

// Clears the list's values from the unsolved cells of `unit` outside the list; true when a
// candidate went.
bool ClearFromUnit(CandidateGrid& grid, const CellSet& unit, const UnitList& list)
{
    CellSet holders;
    for (unsigned rest = list.set; rest != 0; rest &= rest - 1)
        holders = holders | grid.CellsWith(std::countr_zero(rest) + 1);
    CellSet targets = Without(holders & unit, list.members);
    if (targets.Empty()) return false;
    while (!targets.Empty()) {
        const int cell = targets.TakeFirst();
        grid.SetCandidates(cell, static_cast<std::uint16_t>(grid.Candidates(cell) & ~list.set));
    }
    return true;
}

// Runs one rule over the units of `kind` in order. The lists are those of the rule's start,
// judged on the live candidates; a unit untouched since the rule last took it is skipped, as
// judging it again could remove nothing.
template <typename OnPair>
bool RunRule(CandidateGrid& grid, int kind, OnPair on_pair)
{
    const BoardUnits& units = grid.Units();
    const UnitTable& tables = kind == kRows ? units.rows : kind == kCols ? units.cols : units.blocks;
    // A unit without 2 or 3 list cells when the rule begins has a list that cannot pass.
    const std::uint16_t pairable = grid.PairableUnits(kind);
    const std::uint16_t taken = grid.TakeTouched(kind);
    if ((taken & pairable) == 0) return false;
    const CandidateGrid::UnitMasks snapshot = grid.ListCells(kind);
    bool changed = false;
    for (int u = 0; u < grid.Shape().number; ++u) {
        // Units touched during this run count too: their lists are judged on live candidates.
        const unsigned pending = static_cast<unsigned>((taken | grid.Touched(kind)) & pairable) >> u;
        if (pending == 0) break;
        u += std::countr_zero(pending);
        UnitList list;
        GatherUnit(snapshot[At(u)], tables[At(u)], list);
        if (list.size != 0 && JudgeLive(grid, list)) changed |= on_pair(list);
    }
    return changed;
}

// A line's pair or triple inside one block clears the rest of the block.
bool LineRule(CandidateGrid& grid, int kind)
{
    const BoardUnits& units = grid.Units();
    return RunRule(grid, kind, [&](const UnitList& list) {
        const int block = units.block_of[list.cells[0]];
        for (int k = 1; k < list.size; ++k) {
            if (units.block_of[list.cells[At(k)]] != block) return false;
        }
        return ClearFromUnit(grid, units.block_cells[At(block)], list);
    });
}

}  // namespace

CandidateGrid::CandidateGrid(const Grid& S) : CandidateGrid(S, false) {}

CandidateGrid CandidateGrid::AfterGivens(const Grid& S) { return CandidateGrid(S, true); }

CandidateGrid::CandidateGrid(const Grid& S, bool givens_removed)
    : shape_(ShapeForSide(S.side).value_or(kNineShape)), units_(&UnitsFor(shape_))
{
    // Each empty cell loses exactly the givens among its peers, whatever the order they go in.
    std::array<std::uint16_t, kMaxSide> rows{}, cols{}, blocks{};
    std::array<std::array<std::uint16_t, kMaxSide>, 3> holding{};  // [kind][v - 1]: the units holding v
    for (int i = 0; i < shape_.CellCount(); ++i) {
        const int v = S.cells[Index(i)];
        if (v == 0) continue;
        if (v < 0 || v > shape_.number) {
            givens_hold_ = false;
            continue;
        }
        const auto bit = static_cast<std::uint16_t>(1u << (v - 1));
        std::uint16_t& row = rows[units_->row_of[Index(i)]];
        std::uint16_t& col = cols[units_->col_of[Index(i)]];
        std::uint16_t& block = blocks[units_->block_of[Index(i)]];
        if (givens_removed && ((row | col | block) & bit)) givens_hold_ = false;
        row |= bit;
        col |= bit;
        block |= bit;
        holding[0][Index(v - 1)] = static_cast<std::uint16_t>(holding[0][Index(v - 1)] |
                                                              (1u << units_->row_of[Index(i)]));
        holding[1][Index(v - 1)] = static_cast<std::uint16_t>(holding[1][Index(v - 1)] |
                                                              (1u << units_->col_of[Index(i)]));
        holding[2][Index(v - 1)] = static_cast<std::uint16_t>(holding[2][Index(v - 1)] |
                                                              (1u << units_->block_of[Index(i)]));
    }
    if (!givens_removed) {
        rows = cols = blocks = std::array<std::uint16_t, kMaxSide>{};
        holding = {};
    }
    const auto full = static_cast<std::uint16_t>((1u << shape_.number) - 1u);
    CellSet unsolved;
    for (int i = 0; i < shape_.CellCount(); ++i) {
        number_[Index(i)] = S.cells[Index(i)];
        if (!Unsolved(i)) continue;
        unsolved.Add(i);
        const auto used = static_cast<std::uint16_t>(rows[units_->row_of[Index(i)]] | cols[units_->col_of[Index(i)]] |
                                                     blocks[units_->block_of[Index(i)]]);
        candidates_[Index(i)] = static_cast<std::uint16_t>(full & ~used);
        Place(i, KindOf(candidates_[Index(i)]), true);
    }
    // Value v is open to the unsolved cells outside every unit that already holds it.
    const std::array<const std::array<CellSet, kMaxSide>*, 3> unit_cells = {&units_->row_cells, &units_->col_cells,
                                                                            &units_->block_cells};
    for (int v = 0; v < shape_.number; ++v) {
        CellSet closed;
        for (int kind = 0; kind < 3; ++kind) {
            for (unsigned rest = holding[Index(kind)][Index(v)]; rest != 0; rest &= rest - 1) {
                closed = closed | (*unit_cells[Index(kind)])[Index(std::countr_zero(rest))];
            }
        }
        value_cells_[Index(v)] = Without(unsolved, closed);
    }
}

// Puts the unsolved cell into (or takes it out of) the cell set of its kind; a list cell also
// marks its row, column and block as touched.
void CandidateGrid::Place(int cell, int kind, bool add)
{
    if (kind == kNearly) {
        if (add)
            nearly_decided_.Add(cell);
        else
            nearly_decided_.Remove(cell);
    } else if (kind == kList) {
        // Adding and removing alternate for a cell, so a toggle does both.
        const auto index = Index(cell);
        ToggleListCell(0, units_->row_of[index], units_->col_of[index]);
        ToggleListCell(1, units_->col_of[index], units_->row_of[index]);
        ToggleListCell(2, units_->block_of[index], units_->slot_in_block[index]);
    }
}

void CandidateGrid::ToggleListCell(int kind, int unit, int slot)
{
    std::uint16_t& cells = list_cells_[Index(kind)][Index(unit)];
    cells = static_cast<std::uint16_t>(cells ^ (1u << slot));
    const int count = CountBits(cells);
    std::uint16_t& pairable = pairable_[Index(kind)];
    pairable = static_cast<std::uint16_t>((pairable & ~(1u << unit)) | (unsigned{count == 2 || count == 3} << unit));
}

void CandidateGrid::PlaceValues(int cell, std::uint16_t values, bool add)
{
    for (unsigned rest = values; rest != 0; rest &= rest - 1) {
        CellSet& target = value_cells_[Index(std::countr_zero(rest))];
        if (add)
            target.Add(cell);
        else
            target.Remove(cell);
    }
}

void CandidateGrid::Retrack(int cell, std::uint16_t old_set, std::uint16_t new_set)
{
    PlaceValues(cell, static_cast<std::uint16_t>(old_set & ~new_set), false);
    PlaceValues(cell, static_cast<std::uint16_t>(new_set & ~old_set), true);
    const int old_kind = KindOf(old_set);
    const int new_kind = KindOf(new_set);
    if (old_kind == kList || new_kind == kList) {
        const auto index = Index(cell);
        touched_[0] = static_cast<std::uint16_t>(touched_[0] | (1u << units_->row_of[index]));
        touched_[1] = static_cast<std::uint16_t>(touched_[1] | (1u << units_->col_of[index]));
        touched_[2] = static_cast<std::uint16_t>(touched_[2] | (1u << units_->block_of[index]));
    }
    if (old_kind == new_kind) return;
    Place(cell, old_kind, false);
    Place(cell, new_kind, true);
}

void CandidateGrid::Solve(int cell, std::int32_t value)
{
    const bool was_unsolved = Unsolved(cell);
    number_[Index(cell)] = value;
    if (was_unsolved == Unsolved(cell)) return;
    Place(cell, KindOf(candidates_[Index(cell)]), !was_unsolved);
    PlaceValues(cell, candidates_[Index(cell)], !was_unsolved);
}

int CandidateGrid::FirstNearlyDecided() const { return nearly_decided_.First(); }

void RemoveCandidate(CandidateGrid& grid, int cell)
{
    const int value = grid.Number(cell);
    const auto bit = static_cast<std::uint16_t>(1u << (value - 1));
    for (CellSet peers = grid.CellsWith(value) & grid.Units().peer_cells[At(cell)]; !peers.Empty();) {
        const int peer = peers.TakeFirst();
        grid.SetCandidates(peer, static_cast<std::uint16_t>(grid.Candidates(peer) & ~bit));
    }
}

void RemoveGivens(CandidateGrid& grid)
{
    // Each unsolved cell loses exactly the givens among its peers, whatever the order.
    const BoardUnits& units = grid.Units();
    std::array<std::uint16_t, kMaxSide> rows{}, cols{}, blocks{};
    for (int cell = 0; cell < grid.Shape().CellCount(); ++cell) {
        if (grid.Unsolved(cell)) continue;
        const auto bit = static_cast<std::uint16_t>(1u << (grid.Number(cell) - 1));
        rows[units.row_of[At(cell)]] |= bit;
        cols[units.col_of[At(cell)]] |= bit;
        blocks[units.block_of[At(cell)]] |= bit;
    }
    for (int cell = 0; cell < grid.Shape().CellCount(); ++cell) {
        if (!grid.Unsolved(cell)) continue;
        const auto used = static_cast<std::uint16_t>(rows[units.row_of[At(cell)]] | cols[units.col_of[At(cell)]] |
                                                     blocks[units.block_of[At(cell)]]);
        grid.SetCandidates(cell, static_cast<std::uint16_t>(grid.Candidates(cell) & ~used));
    }
}

int FindCandidate(CandidateGrid& grid)
{
    // The first unsolved cell with no candidate or with one decides: a contradiction or a single.
    const int cell = grid.FirstNearlyDecided();
    if (cell < 0 || grid.Candidates(cell) == 0) return -1;
    grid.Solve(cell, std::countr_zero(grid.Candidates(cell)) + 1);
    return cell;
}

int CountBlank(const CandidateGrid& grid)
{
    int blank = 0;
    for (int i = 0; i < grid.Shape().CellCount(); ++i) blank += grid.Number(i) == 0;
    return blank;
}

bool JudgeSameCandidates(std::span<const std::uint16_t> candidate_sets)
{
    const std::size_t size = candidate_sets.size();
    if (size != 2 && size != 3) return false;
    const std::uint16_t first = candidate_sets[0];
    if (static_cast<std::size_t>(CountBits(first)) != size) return false;
    // Same count and containing the first set means the very same set.
    for (std::size_t k = 1; k < size; ++k) {
        if (candidate_sets[k] != first) return false;
    }
    return true;
}

bool RemoveCandidateByRow(CandidateGrid& grid) { return LineRule(grid, kRows); }

bool RemoveCandidateByCol(CandidateGrid& grid) { return LineRule(grid, kCols); }

bool RemoveCandidateByBlock(CandidateGrid& grid)
{
    const BoardUnits& units = grid.Units();
    return RunRule(grid, kBlocks, [&](const UnitList& list) {
        const int row = units.row_of[list.cells[0]];
        const int col = units.col_of[list.cells[0]];
        bool one_row = true;
        bool one_col = true;
        for (int k = 1; k < list.size; ++k) {
            one_row = one_row && units.row_of[list.cells[At(k)]] == row;
            one_col = one_col && units.col_of[list.cells[At(k)]] == col;
        }
        bool changed = false;
        if (one_row) changed |= ClearFromUnit(grid, units.row_cells[At(row)], list);
        if (one_col) changed |= ClearFromUnit(grid, units.col_cells[At(col)], list);
        return changed;
    });
}

void SecondRemoveCandidate(CandidateGrid& grid)
{
    // With no unit touched since the rules last ran, every rule would again remove nothing.
    while ((grid.Touched(kRows) | grid.Touched(kCols) | grid.Touched(kBlocks)) != 0 &&
           (RemoveCandidateByRow(grid) || RemoveCandidateByCol(grid) || RemoveCandidateByBlock(grid))) {}
}

bool GivensAreConsistent(const Grid& grid)
{
    const auto shape = ShapeForSide(grid.side);
    if (!shape) return false;
    const BoardUnits& units = UnitsFor(*shape);
    std::array<std::uint16_t, kMaxSide> rows{}, cols{}, blocks{};
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const int v = grid.cells[At(cell)];
        if (v == 0) continue;
        if (v < 0 || v > grid.side) return false;
        const auto bit = static_cast<std::uint16_t>(1u << (v - 1));
        std::uint16_t& row = rows[units.row_of[At(cell)]];
        std::uint16_t& col = cols[units.col_of[At(cell)]];
        std::uint16_t& block = blocks[units.block_of[At(cell)]];
        if ((row | col | block) & bit) return false;
        row |= bit;
        col |= bit;
        block |= bit;
    }
    return true;
}

State SolveSoduku(const Grid& S, int n, Grid* worked)
{
    if (S.side != n || !ShapeForSide(n)) return State::FAIL;
    CandidateGrid grid = CandidateGrid::AfterGivens(S);
    if (!grid.GivensHold()) return State::FAIL;
    for (;;) {
        SecondRemoveCandidate(grid);
        const int cell = FindCandidate(grid);
        if (cell < 0) break;
        RemoveCandidate(grid, cell);
    }
    if (worked) {
        *worked = Grid(n);
        for (int i = 0; i < S.CellCount(); ++i) worked->cells[At(i)] = grid.Number(i);
    }
    return CountBlank(grid) == 0 ? State::SUCCESS : State::FAIL;
}

}  // namespace Zelto::Sudoku
