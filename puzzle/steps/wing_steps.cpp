// XY-Wing, XYZ-Wing and W-Wing: small patterns of cells with two or three candidates whose
// ends cannot both lack a value, so no cell that sees both ends may hold it.
#include <bit>

#include "puzzle/bit_count.hpp"
#include "puzzle/steps/techniques.hpp"

namespace Zelto::Sudoku::Techniques {
namespace {

// The emptiness test keeps filled cells out of the wing patterns.
bool Bivalue(const CandidateBoard& board, int cell)
{
    return board.Empty(cell) && CountBits(board.Candidates(cell)) == 2;
}

// Expects a mask with one bit set: 1000 gives 3 + 1 = 4. With more bits it would give the lowest
// value.
int ValueOf(unsigned bit) { return std::countr_zero(bit) + 1; }

// Leaves `step` untouched when there is nothing to clear, so a search can call it on every pattern
// and carry on after false. `removed` is a one-bit mask, `digits` the mask of the whole pattern.
bool Report(Technique technique, std::initializer_list<int> cells, unsigned digits, CellSet cleared, unsigned removed,
            Step& step)
{
    if (cleared.Empty()) return false;
    step.technique = technique;
    step.cells.assign(cells.begin(), cells.end());
    step.digits = static_cast<std::uint16_t>(digits);
    AddRemovals(cleared, ValueOf(removed), step);
    return true;
}

}  // namespace

// The pivot holds {x,y}, one peer {x,z} and another {y,z}. Whichever value the pivot takes, one of
// the two peers is left with z, so a cell seeing both peers cannot be z.
bool XYWing(const CandidateBoard& board, Step& step)
{
    for (int pivot = 0; pivot < board.CellCount(); ++pivot) {
        if (!Bivalue(board, pivot)) continue;
        const unsigned pivot_values = board.Candidates(pivot);
        bool found = false;
        ForEachCell(board.Peers(pivot), [&](int a) {
            // Returning from the callback ends one visit, not the walk, so `found` makes the
            // remaining visits do nothing and keeps the first step.
            if (found || !Bivalue(board, a)) return;
            const unsigned shared = board.Candidates(a) & pivot_values;
            // No shared value means no link to the pivot, and two mean the same pair, which leaves
            // no z.
            if (CountBits(static_cast<std::uint16_t>(shared)) != 1) return;
            const unsigned z = board.Candidates(a) & ~pivot_values;
            // Pivot {1,2} and a {1,3} share 1, so z is 3 and b must be exactly {2,3}: (011 & ~001)
            // | 100 = 110.
            const unsigned wanted = (pivot_values & ~shared) | z;
            ForEachCell(board.Peers(pivot), [&](int b) {
                if (found || b == a || !Bivalue(board, b) || board.Candidates(b) != wanted) return;
                const CellSet cleared = board.CellsWith(ValueOf(z)) & board.Peers(a) & board.Peers(b);
                found = Report(Technique::XYWing, {pivot, a, b}, pivot_values | z, cleared, z, step);
            });
        });
        if (found) return true;
    }
    return false;
}

bool XYZWing(const CandidateBoard& board, Step& step)
{
    for (int pivot = 0; pivot < board.CellCount(); ++pivot) {
        if (!board.Empty(pivot) || CountBits(board.Candidates(pivot)) != 3) continue;
        const unsigned pivot_values = board.Candidates(pivot);
        bool found = false;
        ForEachCell(board.Peers(pivot), [&](int a) {
            if (found || !Bivalue(board, a) || (board.Candidates(a) & ~pivot_values)) return;
            ForEachCell(board.Peers(pivot), [&](int b) {
                // The test treats a and b alike, so `b <= a` skips the same pair in reverse.
                if (found || b <= a || !Bivalue(board, b) || (board.Candidates(b) & ~pivot_values)) return;
                // Two pairs that cover three values overlap in exactly one: {1,3} and {2,3} under
                // pivot {1,2,3} give z = 3.
                if ((board.Candidates(a) | board.Candidates(b)) != pivot_values) return;
                const unsigned z = board.Candidates(a) & board.Candidates(b);
                // Here the pivot may itself be z, so a cleared cell must see all three cells.
                const CellSet cleared = board.CellsWith(ValueOf(z)) & board.Peers(pivot) & board.Peers(a) &
                                        board.Peers(b);
                found = Report(Technique::XYZWing, {pivot, a, b}, pivot_values, cleared, z, step);
            });
        });
        if (found) return true;
    }
    return false;
}

// Two cells a and b hold the same pair {x,y}, and some unit has just two places for x, one seeing
// a and the other b. One of those places is x, so a or b must be y.
bool WWing(const CandidateBoard& board, Step& step)
{
    const int cells = board.CellCount();
    for (int a = 0; a < cells; ++a) {
        if (!Bivalue(board, a)) continue;
        const unsigned pair = board.Candidates(a);
        for (int b = a + 1; b < cells; ++b) {
            if (!Bivalue(board, b) || board.Candidates(b) != pair || board.Sees(a, b)) continue;
            for (unsigned link = pair; link; link &= link - 1) {
                // Isolates the lowest bit. For the pair 1010, the first round has x = 0010 and y =
                // 1000, and the second swaps the roles.
                const unsigned x = link & (~link + 1);
                const unsigned y = pair & ~x;
                const CellSet cleared = board.CellsWith(ValueOf(y)) & board.Peers(a) & board.Peers(b);
                // Checked before the walk over the units to save it, and it also guarantees that
                // Report succeeds below, so its result is not needed.
                if (cleared.Empty()) continue;
                for (int unit = 0; unit < board.UnitCount(); ++unit) {
                    CellSet ends = board.CellsWith(ValueOf(x)) & board.UnitSet(unit);
                    if (ends.Count() != 2) continue;
                    // TakeFirst takes p out of the set, so First then gives the other end.
                    const int p = ends.TakeFirst();
                    const int q = ends.First();
                    const bool linked = (board.Sees(p, a) && board.Sees(q, b)) ||
                                        (board.Sees(q, a) && board.Sees(p, b));
                    if (!linked || p == a || p == b || q == a || q == b) continue;
                    Report(Technique::WWing, {a, b}, pair, cleared, y, step);
                    step.other_cells = {p, q};
                    step.units = {board.Ref(unit)};
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace Zelto::Sudoku::Techniques
