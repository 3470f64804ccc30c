// Grading by the step finder: the band of a puzzle is the group of the hardest technique its
// logical solve needs. Bands rank by group, so two techniques of one group are equally hard
// whatever their order in the finder.
#pragma once

#include "puzzle/difficulty_band.hpp"
#include "puzzle/grid.hpp"
#include "puzzle/steps/step.hpp"

namespace Zelto::Sudoku {

// The group a technique belongs to.
Band BandOfTechnique(Technique technique);

// The hardest technique of a band's group.
Technique HardestOf(Band band);

// The band of a puzzle: the group of the hardest technique its logical solve needs.
Band GradeBand(const Grid& puzzle);

// Whether `puzzle` solves without the techniques of `band`'s group or any harder one: the test
// a reveal must pass to keep a deal in its band (never true for Easy). An EasierThanBand.
bool IsEasierThan(const Grid& puzzle, Band band);

}  // namespace Zelto::Sudoku
