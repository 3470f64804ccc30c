// The list form of the deduction solver, step for step.
#include "puzzle/list_solver.hpp"

#include <algorithm>

namespace Zelto::Sudoku {
namespace {

using Cells = std::vector<std::vector<SudoPosition>>;

// The working board, with the sizes set by SolveSodukuByLists. The solver keeps pointers to cells
// while it works, so the rows must not grow or be moved once they are filled.
struct ListBoard {
    Cells cells;
    int n = 9;
    int block_row = 3;
    int block_col = 3;

    SudoPosition& At(int r, int c) { return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    // Numbers the blocks 0..n-1 in reading order. On a 6 x 6 board with 2 x 3 blocks, cell (3, 4)
    // gives (3 / 2) * (6 / 3) + 4 / 3 = 3.
    int BlockOf(int r, int c) const { return (r / block_row) * (n / block_col) + c / block_col; }
};

bool Unsolved(const SudoPosition& p) { return p.number == 0; }

void Erase(std::vector<std::int32_t>& list, std::int32_t value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Takes the value of a solved cell out of its row, column and block. The number must be set before
// the call; the cell also matches as its own peer, but the Unsolved test passes over it.
void RemoveCandidate(ListBoard& b, const SudoPosition& position)
{
    for (int r = 0; r < b.n; ++r) {
        for (int c = 0; c < b.n; ++c) {
            SudoPosition& p = b.At(r, c);
            const bool peer = r == position.x || c == position.y ||
                              (r / b.block_row == position.x / b.block_row &&
                               c / b.block_col == position.y / b.block_col);
            if (peer && Unsolved(p)) Erase(p.candidates, position.number);
        }
    }
}

// Solves the first cell in reading order that is down to one candidate and returns it, so that the
// caller can remove its value from the peers. Null ends the solve, whether nothing is forced or a
// cell has run out of candidates.
SudoPosition* FindCandidate(ListBoard& b)
{
    for (auto& row : b.cells) {
        for (auto& p : row) {
            if (!Unsolved(p)) continue;
            // A contradiction: the cell stays unsolved, so the final count of blanks gives FAIL.
            if (p.candidates.empty()) return nullptr;
            if (p.OnlyOne()) {
                p.number = p.candidates[0];
                return &p;
            }
        }
    }
    return nullptr;
}

bool IsListCell(const SudoPosition& p) { return Unsolved(p) && (p.candidates.size() == 2 || p.candidates.size() == 3); }

// Removes the first cell's candidates from every unsolved cell accepted by `in_unit`, the list excepted.
template <typename InUnit>
bool ClearFrom(ListBoard& b, const std::vector<const SudoPosition*>& list, InUnit in_unit)
{
    const std::vector<std::int32_t> values = list[0]->candidates;
    bool changed = false;
    for (auto& row : b.cells) {
        for (auto& p : row) {
            // The listed cells are recognised by address and keep their candidates, since they are
            // the ones that will use up these values.
            if (!Unsolved(p) || !in_unit(p) || std::find(list.begin(), list.end(), &p) != list.end()) continue;
            for (const std::int32_t v : values) {
                if (Contains(p.candidates, v)) {
                    Erase(p.candidates, v);
                    changed = true;
                }
            }
        }
    }
    return changed;
}

// Sorts the cells with 2 or 3 candidates into one list per unit; key_of must return 0..n-1. A list
// holds all such cells of its unit, so {1,2}, {1,2} and {3,4,5} together make a list of three that
// JudgeSameCandidates refuses.
template <typename KeyOf>
std::vector<std::vector<const SudoPosition*>> Gather(ListBoard& b, KeyOf key_of)
{
    std::vector<std::vector<const SudoPosition*>> lists(static_cast<std::size_t>(b.n));
    for (auto& row : b.cells) {
        for (auto& p : row) {
            if (IsListCell(p)) lists[static_cast<std::size_t>(key_of(p))].push_back(&p);
        }
    }
    return lists;
}

// Two cells of a line that share the same two candidates use up both values, and likewise three
// cells with three. If they also lie in one block, the rest of that block loses the values: {2,7}
// at (0,0) and (0,1) clears 2 and 7 from the other cells of block 0. The lists are gathered once,
// but the candidates are read live, so a cell reduced by an earlier clear is judged as it is now.
template <typename KeyOf>
bool LineRule(ListBoard& b, KeyOf key_of)
{
    bool changed = false;
    for (const auto& list : Gather(b, key_of)) {
        if (list.empty() || !JudgeSameCandidates(list)) continue;
        const int block = b.BlockOf(list[0]->x, list[0]->y);
        const bool one_block = std::all_of(list.begin(), list.end(),
                                           [&](const SudoPosition* p) { return b.BlockOf(p->x, p->y) == block; });
        if (one_block)
            changed |= ClearFrom(b, list, [&](const SudoPosition& p) { return b.BlockOf(p.x, p.y) == block; });
    }
    return changed;
}

// The reverse of LineRule: a pair or triple found in a block clears the rest of the row or column
// it lies in. Distinct cells cannot share both, so at most one of the two clears runs.
bool BlockRule(ListBoard& b)
{
    bool changed = false;
    for (const auto& list : Gather(b, [&](const SudoPosition& p) { return b.BlockOf(p.x, p.y); })) {
        if (list.empty() || !JudgeSameCandidates(list)) continue;
        const int row = list[0]->x;
        const int col = list[0]->y;
        if (std::all_of(list.begin(), list.end(), [&](const SudoPosition* p) { return p->x == row; }))
            changed |= ClearFrom(b, list, [&](const SudoPosition& p) { return p.x == row; });
        if (std::all_of(list.begin(), list.end(), [&](const SudoPosition* p) { return p->y == col; }))
            changed |= ClearFrom(b, list, [&](const SudoPosition& p) { return p.y == col; });
    }
    return changed;
}

// Starts again from the rows after any change, because one removal can complete a pair or triple
// elsewhere. Each repeat has erased at least one candidate, so the loop ends.
void SecondRemoveCandidate(ListBoard& b)
{
    for (;;) {
        if (LineRule(b, [](const SudoPosition& p) { return p.x; })) continue;
        if (LineRule(b, [](const SudoPosition& p) { return p.y; })) continue;
        if (BlockRule(b)) continue;
        return;
    }
}

}  // namespace

bool JudgeSameCandidates(const std::vector<const SudoPosition*>& list)
{
    if (list.size() != 2 && list.size() != 3) return false;
    const SudoPosition& first = *list[0];
    if (first.candidates.size() != list.size()) return false;
    // With equal sizes and no value listed twice, finding each of the first cell's values in the
    // other cell makes the sets equal, in whatever order they are stored.
    for (std::size_t k = 1; k < list.size(); ++k) {
        if (list[k]->candidates.size() != first.candidates.size()) return false;
        for (const std::int32_t v : first.candidates) {
            if (!Contains(list[k]->candidates, v)) return false;
        }
    }
    return true;
}

State SolveSodukuByLists(const Grid& S, int n)
{
    if (S.side != n || !GivensAreConsistent(S)) return State::FAIL;
    ListBoard b;
    b.n = n;
    // Blocks are 3 columns wide on both boards, so only their height changes.
    b.block_row = n == 6 ? 2 : 3;
    for (int r = 0; r < n; ++r) {
        b.cells.emplace_back();
        for (int c = 0; c < n; ++c) b.cells.back().emplace_back(r, c, S.At(r, c), n);
    }
    for (auto& row : b.cells) {
        for (auto& p : row) {
            if (!Unsolved(p)) RemoveCandidate(b, p);
        }
    }
    // Each round applies the pair and triple rules until they change nothing, then solves a single
    // cell. Nothing is guessed, so a board that these rules cannot finish ends as FAIL even if it
    // has a solution.
    for (;;) {
        SecondRemoveCandidate(b);
        SudoPosition* found = FindCandidate(b);
        if (!found) break;
        RemoveCandidate(b, *found);
    }
    int blank = 0;
    for (auto& row : b.cells) blank += static_cast<int>(std::count_if(row.begin(), row.end(), Unsolved));
    return blank == 0 ? State::SUCCESS : State::FAIL;
}

}  // namespace Zelto::Sudoku
