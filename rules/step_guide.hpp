// The "Next step" walk of the play screen: the step the finder reports on the board a game
// shows, first its reasons, then its result; after a step that only removes candidates, the
// next one, until a number could be placed. Nothing is written to the game.
#pragma once

#include "puzzle/grid.hpp"
#include "puzzle/steps/candidate_board.hpp"
#include "puzzle/steps/step.hpp"

namespace Zelto::Sudoku {

class StepGuide {
public:
    // `board` as the game shows it (givens and entries, wrong ones too) and its answer.
    StepGuide(const Grid& board, const Grid& answer);

    const Step& Current() const { return step_; }
    // Whether the result (placement or removals) is shown, not only the reasons.
    bool ShowsResult() const { return result_; }
    // How many steps the walk has taken before this one.
    int Taken() const { return taken_; }

    // The second press: from the reasons to the result; from the result of a step that only
    // removes candidates, to the next step. False when the walk is over (the panel closes).
    bool Advance();

private:
    CandidateBoard candidates_;
    Step step_;
    bool result_ = false;
    int taken_ = 0;
};

}  // namespace Zelto::Sudoku
