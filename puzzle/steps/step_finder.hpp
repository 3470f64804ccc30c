// The human-style step finder: the easiest technique that finds something on the current board.
#pragma once

#include <array>
#include <optional>

#include "puzzle/grid.hpp"
#include "puzzle/steps/candidate_board.hpp"
#include "puzzle/steps/step.hpp"

namespace Zelto::Sudoku {

// The first step of the techniques from `easiest` to `hardest` (in their order) on `board`;
// technique None when none applies. The board is not changed.
Step FindStep(const CandidateBoard& board, Technique easiest = Technique::FullHouse,
              Technique hardest = Technique::ForcingChain);
// The same into `step`, whose lists keep their memory: a loop that reuses one step allocates nothing.
void FindStep(const CandidateBoard& board, Technique easiest, Technique hardest, Step& step);

// The next step of a game: its board (givens and entries; candidates come from them, never from
// notes) and its answer. An entry that differs from the answer comes first, as WrongEntry.
Step FindNextStep(const Grid& board, const Grid& answer);

// The first entry of `board` (reading order) that differs from `answer`; -1 when none.
int FirstWrongEntry(const Grid& board, const Grid& answer);

// How a logical solve of a board went.
struct SolveReport {
    std::array<int, kTechniqueCount> counts{};  // steps taken per technique
    Technique hardest = Technique::FullHouse;   // the hardest technique used (FullHouse when none)
    int steps = 0;
    bool solved = false;  // false when it stopped at "no technique"
    Grid end;             // the board where it stopped
};

// Applies steps up to `hardest` until the board is full or nothing applies.
SolveReport SolveLogically(const Grid& board, Technique hardest = Technique::ForcingChain);

// How the placement of `value` in `cell` follows on `board` by a single, after removals by
// techniques from Pointing up to `hardest`: the single's step and the hardest removal it needed
// (FullHouse when none). None when it does not follow that way.
struct PlacementReason {
    Step single;
    Technique after = Technique::FullHouse;
};
std::optional<PlacementReason> ExplainPlacement(const Grid& board, int cell, int value,
                                                Technique hardest = Technique::WWing);

}  // namespace Zelto::Sudoku
