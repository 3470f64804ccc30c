// Simple colouring: the cells of a value joined by conjugate pairs (units where the value has
// exactly two places) take two colours, and exactly one colour holds the value.
#include "puzzle/steps/techniques.hpp"

namespace Zelto::Sudoku::Techniques {
namespace {

// Two-colour split of one chain, where a cell joins a colour only while it is in neither, so the
// sets stay disjoint. `consistent` turns false when a link joins two cells of the same colour, and
// SimpleColouring then skips the chain.
struct Colouring {
    CellSet first, second;
    std::vector<int> links;  // the units of the conjugate pairs
    bool consistent = true;
};

// Colours the chain of conjugate pairs through `start`.
Colouring ColourFrom(const CandidateBoard& board, int start, const std::array<CellSet, kMaxCells>& partners,
                     const std::array<std::uint32_t, kMaxCells>& link_units)
{
    Colouring colouring;
    colouring.first.Add(start);
    // A cell is queued only at the moment it gets its colour, so it enters once and kMaxCells
    // slots are enough.
    std::array<int, kMaxCells> queue{};
    int head = 0, tail = 0;
    queue[static_cast<std::size_t>(tail++)] = start;
    std::uint32_t units = 0;
    while (head < tail) {
        const int cell = queue[static_cast<std::size_t>(head++)];
        units |= link_units[static_cast<std::size_t>(cell)];
        const bool in_first = colouring.first.Has(cell);
        ForEachCell(partners[static_cast<std::size_t>(cell)], [&](int next) {
            const bool coloured = colouring.first.Has(next) || colouring.second.Has(next);
            if (coloured) {
                // Linked cells must differ in colour. Three cells linked pairwise break this: the
                // first colours the other two alike, and the link between those two then joins
                // equal colours.
                if (colouring.first.Has(next) == in_first) colouring.consistent = false;
                return;
            }
            (in_first ? colouring.second : colouring.first).Add(next);
            queue[static_cast<std::size_t>(tail++)] = next;
        });
    }
    for (int unit = 0; unit < board.UnitCount(); ++unit) {
        if (units & (1u << unit)) colouring.links.push_back(unit);
    }
    return colouring;
}

// FalseColour passes a cell together with the set that contains it, so this relies on a cell not
// being among its own peers. Otherwise every colour would clash with itself.
bool SeesAny(const CandidateBoard& board, int cell, const CellSet& cells)
{
    return !(board.Peers(cell) & cells).Empty();
}

// The colour whose cells see one another: it cannot hold the value.
const CellSet* FalseColour(const CandidateBoard& board, const Colouring& colouring)
{
    // In a consistent chain, two cells of one colour can still see each other through a unit with
    // three or more places for the value, as such a unit makes no link. Both holding the value
    // would repeat it there, so the whole colour is false.
    for (const CellSet* colour : {&colouring.first, &colouring.second}) {
        bool clash = false;
        ForEachCell(*colour, [&](int cell) { clash = clash || SeesAny(board, cell, *colour); });
        if (clash) return colour;
    }
    return nullptr;
}

}  // namespace

bool SimpleColouring(const CandidateBoard& board, Step& step)
{
    for (int v = 1; v <= board.Side(); ++v) {
        std::array<CellSet, kMaxCells> partners{};
        std::array<std::uint32_t, kMaxCells> link_units{};
        for (int unit = 0; unit < board.UnitCount(); ++unit) {
            CellSet ends = board.CellsWith(v) & board.UnitSet(unit);
            // Two cells that share a line and a block can be a pair in both units. The partner
            // sets then stay the same, while link_units records both units for the explanation.
            if (ends.Count() != 2) continue;
            // TakeFirst removes p from `ends`, which is why First then yields the other end.
            const int p = ends.TakeFirst();
            const int q = ends.First();
            partners[static_cast<std::size_t>(p)].Add(q);
            partners[static_cast<std::size_t>(q)].Add(p);
            link_units[static_cast<std::size_t>(p)] |= 1u << unit;
            link_units[static_cast<std::size_t>(q)] |= 1u << unit;
        }
        CellSet seen;
        for (int start = 0; start < board.CellCount(); ++start) {
            // A chain gets the same two groups from whichever of its cells it starts, so cells
            // already coloured are passed over, as are cells without any link.
            if (partners[static_cast<std::size_t>(start)].Empty() || seen.Has(start)) continue;
            const Colouring colouring = ColourFrom(board, start, partners, link_units);
            seen = seen | colouring.first | colouring.second;
            if (!colouring.consistent) continue;
            CellSet cleared;
            if (const CellSet* wrong = FalseColour(board, colouring)) {
                cleared = *wrong;
            } else {
                // One of the two colours holds the value, whichever it is, so a cell outside the
                // chain that sees both colours cannot take it.
                ForEachCell(Without(board.CellsWith(v), colouring.first | colouring.second), [&](int cell) {
                    if (SeesAny(board, cell, colouring.first) && SeesAny(board, cell, colouring.second))
                        cleared.Add(cell);
                });
            }
            // A chain that removes nothing is no step. `step` is not written before this point, so
            // the search goes on with it untouched.
            if (cleared.Empty()) continue;
            step.technique = Technique::SimpleColouring;
            step.digits = static_cast<std::uint16_t>(1u << (v - 1));
            ForEachCell(colouring.first, [&](int cell) { step.cells.push_back(cell); });
            ForEachCell(colouring.second, [&](int cell) { step.other_cells.push_back(cell); });
            for (int unit : colouring.links) step.units.push_back(board.Ref(unit));
            AddRemovals(cleared, v, step);
            return true;
        }
    }
    return false;
}

}  // namespace Zelto::Sudoku::Techniques
