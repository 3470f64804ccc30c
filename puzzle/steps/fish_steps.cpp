// X-Wing, Swordfish and Jellyfish: k rows whose candidates of a value lie in k columns (or the
// other way round) take the value from the rest of those columns.
#include <bit>

#include "puzzle/steps/combinations.hpp"
#include "puzzle/steps/techniques.hpp"

namespace Zelto::Sudoku::Techniques {
namespace {

// Sizes other than 2 and 3 fall through to Jellyfish, so a caller must pass 2, 3 or 4.
// AnyCombination also refuses subsets of more than four.
constexpr Technique FishTechnique(int size)
{
    return size == 2 ? Technique::XWing : size == 3 ? Technique::Swordfish : Technique::Jellyfish;
}

// Reduces each base line to a bit mask of the cover lines where v may go, then looks for `size`
// lines whose masks together use exactly `size` bits. `step` is written only once such a set also
// removes something.
bool FishOn(const CandidateBoard& board, int size, int v, UnitKind base, Step& step)
{
    const int n = board.Side();
    const UnitKind cover = base == UnitKind::Row ? UnitKind::Column : UnitKind::Row;
    std::array<int, kMaxSide> lines{};
    std::array<unsigned, kMaxSide> spots{};  // per line: bit j for the cover line j it meets v in
    int count = 0;
    for (int index = 0; index < n; ++index) {
        const CellSet positions = board.CellsWith(v) & board.UnitSet(UnitNumber(board, base, index));
        unsigned where = 0;
        // With rows as base on a side of 9, cell 31 is in row 3 and column 4, so it sets bit 4.
        ForEachCell(positions, [&](int cell) { where |= 1u << (base == UnitKind::Row ? cell % n : cell / n); });
        const int places = std::popcount(where);
        // A line with more than `size` places can never fit into `size` cover lines, and one with
        // a single place is left to the hidden singles.
        if (places >= 2 && places <= size) {
            lines[static_cast<std::size_t>(count)] = index;
            spots[static_cast<std::size_t>(count++)] = where;
        }
    }
    return AnyCombination(count, size, [&](const std::array<int, 4>& chosen) {
        unsigned covers = 0;
        CellSet base_cells;
        for (int i = 0; i < size; ++i) {
            const auto at = static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)]);
            covers |= spots[at];
            base_cells = base_cells | board.UnitSet(UnitNumber(board, base, lines[at]));
        }
        // For an X-Wing, rows with v in columns {2, 6} and {2, 6} give two bits and pass, while
        // {2, 6} and {2, 7} give three and fail. Returning false moves AnyCombination on to the
        // next choice.
        if (std::popcount(covers) != size) return false;
        CellSet cover_cells;
        for (unsigned w = covers; w; w &= w - 1)
            cover_cells = cover_cells | board.UnitSet(UnitNumber(board, cover, std::countr_zero(w)));
        // The base lines keep their candidates, since the value's places in the cover lines are
        // used up by them. Only the cells of the cover lines outside the base are cleared.
        const CellSet cleared = Without(board.CellsWith(v) & cover_cells, base_cells);
        if (cleared.Empty()) return false;
        step.technique = FishTechnique(size);
        step.digits = static_cast<std::uint16_t>(1u << (v - 1));
        ForEachCell(board.CellsWith(v) & base_cells, [&](int cell) { step.cells.push_back(cell); });
        for (int i = 0; i < size; ++i) {
            step.units.push_back(board.Ref(
                UnitNumber(board, base, lines[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])])));
        }
        for (unsigned w = covers; w; w &= w - 1)
            step.units.push_back(board.Ref(UnitNumber(board, cover, std::countr_zero(w))));
        AddRemovals(cleared, v, step);
        return true;
    });
}

}  // namespace

// Tries the values in ascending order, and for each one rows as base before columns. The first
// fish that clears something wins, so this order decides which one is reported.
bool Fish(const CandidateBoard& board, int size, Step& step)
{
    for (int v = 1; v <= board.Side(); ++v) {
        for (UnitKind base : {UnitKind::Row, UnitKind::Column}) {
            if (FishOn(board, size, v, base, step)) return true;
        }
    }
    return false;
}

}  // namespace Zelto::Sudoku::Techniques
