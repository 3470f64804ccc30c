/*
 * Walks through solving steps: Advance first reveals the current result, then applies its removals
 * and finds the next step.
 */
#include "rules/step_guide.hpp"

#include "puzzle/steps/step_finder.hpp"

namespace Zelto::Sudoku {

StepGuide::StepGuide(const Grid& board, const Grid& answer) : candidates_(board), step_(FindNextStep(board, answer)) {}

bool StepGuide::Advance()
{
    if (!result_) {
        result_ = step_.technique != Technique::None;
        return result_;
    }
    const bool removes_only = !step_.Places() && !step_.removals.empty();
    if (!removes_only) return false;
    // Keeps the removals; otherwise FindStep would search the same candidates again.
    candidates_.Apply(step_);
    step_ = FindStep(candidates_);
    result_ = false;
    ++taken_;
    return true;
}

}  // namespace Zelto::Sudoku
