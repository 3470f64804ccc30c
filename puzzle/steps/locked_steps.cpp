// Locked candidates: where a value's candidates in one unit all lie in another, the value
// leaves the rest of that other unit.
#include "puzzle/steps/techniques.hpp"

namespace Zelto::Sudoku::Techniques {
namespace {

// The unit of kind `target` that holds every cell of `cells`; -1 when they spread over several.
int CommonUnit(const CandidateBoard& board, CellSet cells, UnitKind target)
{
    int common = -1;
    bool spread = false;
    ForEachCell(cells, [&](int cell) {
        const int unit = target == UnitKind::Row      ? board.RowUnit(cell)
                         : target == UnitKind::Column ? board.ColumnUnit(cell)
                                                      : board.BlockUnit(cell);
        if (common >= 0 && common != unit) spread = true;
        common = unit;
    });
    return spread ? -1 : common;
}

// Units of kind `from` whose candidates of a value lie in one unit of a kind in `into`.
bool Locked(const CandidateBoard& board, std::initializer_list<UnitKind> from, std::initializer_list<UnitKind> into,
            Technique technique, Step& step)
{
    const int n = board.Side();
    for (UnitKind kind : from) {
        for (int index = 0; index < n; ++index) {
            const int unit = UnitNumber(board, kind, index);
            for (int v = 1; v <= n; ++v) {
                const CellSet positions = board.CellsWith(v) & board.UnitSet(unit);
                if (positions.Count() < 2) continue;
                for (UnitKind target : into) {
                    const int other = CommonUnit(board, positions, target);
                    if (other < 0) continue;
                    const CellSet cleared = Without(board.CellsWith(v) & board.UnitSet(other), board.UnitSet(unit));
                    if (cleared.Empty()) continue;
                    step.technique = technique;
                    step.digits = static_cast<std::uint16_t>(1u << (v - 1));
                    ForEachCell(positions, [&](int cell) { step.cells.push_back(cell); });
                    step.units = {board.Ref(unit), board.Ref(other)};
                    AddRemovals(cleared, v, step);
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool Pointing(const CandidateBoard& board, Step& step)
{
    return Locked(board, {UnitKind::Block}, {UnitKind::Row, UnitKind::Column}, Technique::Pointing, step);
}

bool Claiming(const CandidateBoard& board, Step& step)
{
    return Locked(board, {UnitKind::Row, UnitKind::Column}, {UnitKind::Block}, Technique::Claiming, step);
}

}  // namespace Zelto::Sudoku::Techniques
