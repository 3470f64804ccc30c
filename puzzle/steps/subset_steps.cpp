// Naked and hidden pairs, triples and quads: k cells of a unit that share k values between
// them, or k values of a unit that share k cells.
#include <bit>

#include "puzzle/bit_count.hpp"
#include "puzzle/steps/combinations.hpp"
#include "puzzle/steps/techniques.hpp"

namespace Zelto::Sudoku::Techniques {
namespace {

// A size other than 2 or 3 is named as the quad, so callers pass 2, 3 or 4.
constexpr Technique NakedTechnique(int size)
{
    return size == 2 ? Technique::NakedPair : size == 3 ? Technique::NakedTriple : Technique::NakedQuad;
}

constexpr Technique HiddenTechnique(int size)
{
    return size == 2 ? Technique::HiddenPair : size == 3 ? Technique::HiddenTriple : Technique::HiddenQuad;
}

}  // namespace

// Gathers from each unit the empty cells with 2 to `size` candidates and tries combinations of
// `size` of them. One counts when its cells hold exactly `size` values between them and another
// cell of the unit can lose one of these. `size` is at most 4, the length of `chosen`.
// `step.cells` is only appended to, so it must arrive empty.
bool NakedSubset(const CandidateBoard& board, int size, Step& step)
{
    const int n = board.Side();
    for (UnitKind kind : kUnitOrder) {
        for (int index = 0; index < n; ++index) {
            const int unit = UnitNumber(board, kind, index);
            const std::uint8_t* cells = board.UnitCells(unit);
            std::array<int, kMaxSide> members{};
            int count = 0, empty = 0;
            for (int k = 0; k < n; ++k) {
                if (!board.Empty(cells[k])) continue;
                ++empty;
                const int candidates = CountBits(board.Candidates(cells[k]));
                // A cell with more than `size` candidates would already push the union past `size`
                // values.
                if (candidates >= 2 && candidates <= size) members[static_cast<std::size_t>(count++)] = cells[k];
            }
            // With no more than `size` empty cells, a pattern would leave no other empty cell to
            // remove anything from.
            if (empty <= size) continue;
            const bool found = AnyCombination(count, size, [&](const std::array<int, 4>& chosen) {
                unsigned values = 0;
                CellSet pattern;
                for (int i = 0; i < size; ++i) {
                    const int cell = members[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])];
                    values |= board.Candidates(cell);
                    pattern.Add(cell);
                }
                // As many values as cells means the cells use up all of them. For a triple, {1,2},
                // {2,3} and {1,3} give 011 | 110 | 101 = 111, three bits, so 1, 2 and 3 leave the
                // rest of the unit.
                if (CountBits(static_cast<std::uint16_t>(values)) != size) return false;
                step.removals.clear();
                for (int k = 0; k < n; ++k) {
                    const int cell = cells[k];
                    if (pattern.Has(cell) || !board.Empty(cell)) continue;
                    // Bit v - 1 stands for value v, and `hit &= hit - 1` drops the lowest bit, so
                    // values come out ascending. Candidates {1,3,5} against the pair {1,2} leave 1
                    // as the one removal.
                    for (unsigned hit = board.Candidates(cell) & values; hit; hit &= hit - 1) {
                        step.removals.push_back(
                            {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(std::countr_zero(hit) + 1)});
                    }
                }
                // A pattern that removes nothing is no progress, so the search goes on with the
                // next combination.
                if (step.removals.empty()) return false;
                step.technique = NakedTechnique(size);
                step.digits = static_cast<std::uint16_t>(values);
                ForEachCell(pattern, [&](int cell) { step.cells.push_back(cell); });
                step.units = {board.Ref(unit)};
                return true;
            });
            if (found) return true;
        }
    }
    return false;
}

// The mirror of NakedSubset: it combines values instead of cells, and the removals fall inside the
// pattern's cells, not outside them. It also appends to `step.cells`, which must arrive empty.
bool HiddenSubset(const CandidateBoard& board, int size, Step& step)
{
    const int n = board.Side();
    for (UnitKind kind : kUnitOrder) {
        for (int index = 0; index < n; ++index) {
            const int unit = UnitNumber(board, kind, index);
            const std::uint8_t* cells = board.UnitCells(unit);
            // Runs in parallel with `slots`: entry i of both describes the same value, and `count`
            // is the length in use.
            std::array<int, kMaxSide> values{};
            std::array<unsigned, kMaxSide> slots{};  // per chosen value: bit k for the k-th cell of the unit
            int count = 0;
            for (int v = 1; v <= n; ++v) {
                unsigned where = 0;
                for (int k = 0; k < n; ++k) {
                    if (board.Candidates(cells[k]) & (1u << (v - 1))) where |= 1u << k;
                }
                const int places = std::popcount(where);
                // A value with more than `size` places cannot fit into `size` cells, and one with
                // a single place needs no partners.
                if (places >= 2 && places <= size) {
                    values[static_cast<std::size_t>(count)] = v;
                    slots[static_cast<std::size_t>(count++)] = where;
                }
            }
            const bool found = AnyCombination(count, size, [&](const std::array<int, 4>& chosen) {
                unsigned where = 0, digits = 0;
                for (int i = 0; i < size; ++i) {
                    const auto at = static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)]);
                    where |= slots[at];
                    digits |= 1u << (values[at] - 1);
                }
                // If 4 and 7 both fit only the unit's cells 0 and 2, `where` is 101 with two bits:
                // the two values fill the two cells, so every other candidate there goes.
                if (std::popcount(where) != size) return false;
                step.removals.clear();
                for (unsigned w = where; w; w &= w - 1) {
                    const int cell = cells[std::countr_zero(w)];
                    // With digits {4,7}, a cell holding {2,4,7,9} loses 2 and 9.
                    for (unsigned extra = board.Candidates(cell) & ~digits; extra; extra &= extra - 1) {
                        step.removals.push_back(
                            {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(std::countr_zero(extra) + 1)});
                    }
                }
                if (step.removals.empty()) return false;
                step.technique = HiddenTechnique(size);
                step.digits = static_cast<std::uint16_t>(digits);
                for (unsigned w = where; w; w &= w - 1) step.cells.push_back(cells[std::countr_zero(w)]);
                step.units = {board.Ref(unit)};
                return true;
            });
            if (found) return true;
        }
    }
    return false;
}

}  // namespace Zelto::Sudoku::Techniques
