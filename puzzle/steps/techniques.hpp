// The finder's techniques, one function each: each fills `step` and returns true when it
// applies to the board, looking at units and cells in a fixed order so a board has one answer.
#pragma once

#include "puzzle/steps/candidate_board.hpp"
#include "puzzle/steps/step.hpp"

namespace Zelto::Sudoku::Techniques {

bool FullHouse(const CandidateBoard& board, Step& step);
bool NakedSingle(const CandidateBoard& board, Step& step);
bool HiddenSingle(const CandidateBoard& board, UnitKind kind, Step& step);
bool Pointing(const CandidateBoard& board, Step& step);
bool Claiming(const CandidateBoard& board, Step& step);
bool NakedSubset(const CandidateBoard& board, int size, Step& step);
bool HiddenSubset(const CandidateBoard& board, int size, Step& step);
bool Fish(const CandidateBoard& board, int size, Step& step);
bool XYWing(const CandidateBoard& board, Step& step);
bool XYZWing(const CandidateBoard& board, Step& step);
bool WWing(const CandidateBoard& board, Step& step);
bool SimpleColouring(const CandidateBoard& board, Step& step);
bool ForcingChain(const CandidateBoard& board, Step& step);

// The units of a kind in the order the finder visits them: blocks, rows, then columns.
inline constexpr UnitKind kUnitOrder[3] = {UnitKind::Block, UnitKind::Row, UnitKind::Column};

inline int UnitNumber(const CandidateBoard& board, UnitKind kind, int index)
{
    return static_cast<int>(kind) * board.Side() + index;
}

// Adds the removal of `value` from every cell of `cells` (lowest first).
void AddRemovals(CellSet cells, int value, Step& step);

}  // namespace Zelto::Sudoku::Techniques
