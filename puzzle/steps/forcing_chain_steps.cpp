// The last resort: assume one candidate of a two-candidate cell and follow the singles it
// forces. A contradiction proves the other candidate; both assumptions forcing the same value
// somewhere proves that value. The shortest such chain on the board is reported.
#include <bit>
#include <optional>

#include "puzzle/bit_count.hpp"
#include "puzzle/steps/techniques.hpp"

namespace Zelto::Sudoku::Techniques {
namespace {

// Assume fills this by position, so the field order matters. `board` is a copy of its own, which
// lets both assumptions be played out without touching the caller's board.
struct Consequences {
    bool contradiction = false;
    std::vector<int> chain;  // the cells the singles filled, in order (the assumed cell first)
    CandidateBoard board;
};

// The next single of `board` as (cell, value); none when there is none; cell -1 on a contradiction.
std::optional<std::pair<int, int>> NextSingle(const CandidateBoard& board)
{
    // Cells are checked before units, and the first single or dead cell in index order ends the
    // scan. A contradiction further along is therefore met only in a later call, after more cells
    // have been filled.
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        if (!board.Empty(cell)) continue;
        const std::uint16_t candidates = board.Candidates(cell);
        if (candidates == 0) return std::pair{-1, 0};
        if (CountBits(candidates) == 1) return std::pair{cell, std::countr_zero(candidates) + 1};
    }
    const int n = board.Side();
    for (int unit = 0; unit < board.UnitCount(); ++unit) {
        const std::uint8_t* cells = board.UnitCells(unit);
        const auto [once, twice] = board.SpreadIn(unit);
        // A value that is neither placed in the unit nor a candidate in any of its empty cells has
        // nowhere left to go.
        if ((once | board.PlacedIn(unit)) != board.AllValues()) return std::pair{-1, 0};
        const unsigned single = once & ~twice;
        if (!single) continue;
        const int value = std::countr_zero(single) + 1;
        for (int k = 0; k < n; ++k) {
            // The expression keeps the lowest bit of `single`, the same one `value` was read from.
            // With single 0b1010 the value is 2 and the mask 0b0010, so the cell returned belongs
            // to that value.
            if (board.Candidates(cells[k]) & single & (~single + 1))
                return std::pair{static_cast<int>(cells[k]), value};
        }
    }
    return std::nullopt;
}

// Places the assumed value on a copy and then fills singles until none is left or one reports cell
// -1. The chain lists the cells in the order filled, which ForcingChain needs to cut it at the
// target.
Consequences Assume(const CandidateBoard& start, int cell, int value)
{
    Consequences result{false, {cell}, start};
    result.board.Place(cell, value);
    while (auto single = NextSingle(result.board)) {
        if (single->first < 0) {
            result.contradiction = true;
            break;
        }
        result.board.Place(single->first, single->second);
        result.chain.push_back(single->first);
    }
    return result;
}

struct Proof {
    std::size_t length = 0;
    int start = -1;
    int cell = -1;
    int value = 0;
    std::vector<int> chain;
};

void Consider(Proof& best, Proof candidate)
{
    // A negative `start` means no proof has been stored yet. Equal lengths keep the earlier proof,
    // so the result does not change from run to run.
    if (best.start < 0 || candidate.length < best.length) best = std::move(candidate);
}

}  // namespace

bool ForcingChain(const CandidateBoard& board, Step& step)
{
    Proof best;
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        if (!board.Empty(cell) || CountBits(board.Candidates(cell)) != 2) continue;
        const unsigned pair = board.Candidates(cell);
        const int a = std::countr_zero(pair) + 1;
        // Clearing the lowest bit leaves the second candidate: for 0b10010, a is 2 and b is 5.
        const int b = std::countr_zero(pair & (pair - 1)) + 1;
        const Consequences if_a = Assume(board, cell, a);
        const Consequences if_b = Assume(board, cell, b);
        // If assuming a fails, the cell must hold b, and the reverse holds below.
        if (if_a.contradiction) Consider(best, {if_a.chain.size(), cell, cell, b, if_a.chain});
        if (if_b.contradiction) Consider(best, {if_b.chain.size(), cell, cell, a, if_b.chain});
        if (if_a.contradiction || if_b.contradiction) continue;
        // Index 0 is the assumed cell, which holds a on one board and b on the other, so it can
        // never agree.
        for (std::size_t i = 1; i < if_a.chain.size(); ++i) {
            const int target = if_a.chain[i];
            const int value = if_a.board.Value(target);
            if (if_b.board.Value(target) != value) continue;
            // The target was empty at the start and now has a value on the second board, so it
            // must occur in that chain and the search ends.
            std::size_t j = 1;
            while (if_b.chain[j] != target) ++j;
            std::vector<int> chain(if_a.chain.begin(), if_a.chain.begin() + static_cast<std::ptrdiff_t>(i + 1));
            chain.insert(chain.end(), if_b.chain.begin(), if_b.chain.begin() + static_cast<std::ptrdiff_t>(j + 1));
            // The length is that of the longer branch, while the chain holds both. With i = 3 and
            // j = 5 the length is 6 and the chain has 4 + 6 = 10 cells.
            Consider(best, {std::max(i, j) + 1, cell, target, value, std::move(chain)});
            break;
        }
    }
    if (best.start < 0) return false;
    step.technique = Technique::ForcingChain;
    step.cells = {best.start};
    step.other_cells = std::move(best.chain);
    step.digits = board.Candidates(best.start);
    step.cell = best.cell;
    step.value = best.value;
    return true;
}

}  // namespace Zelto::Sudoku::Techniques
