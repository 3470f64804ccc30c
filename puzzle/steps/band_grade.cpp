/*
 * Turns the step finder's solves into bands. BandOfTechnique maps a technique to its group and
 * HardestOf maps a group back to the technique used as the solver's cap; GradeBand and
 * IsEasierThan both solve under such a cap. The two switches must agree, so moving a technique to
 * another group can mean changing both.
 */
#include "puzzle/steps/band_grade.hpp"

#include "puzzle/steps/step_finder.hpp"

namespace Zelto::Sudoku {

Band BandOfTechnique(Technique technique)
{
    switch (technique) {
    case Technique::WrongEntry:
    case Technique::FullHouse:
    case Technique::NakedSingle: return Band::Easy;
    case Technique::HiddenSingleBlock:
    case Technique::HiddenSingleRow:
    case Technique::HiddenSingleColumn: return Band::Normal;
    case Technique::Pointing:
    case Technique::Claiming:
    case Technique::NakedPair:
    case Technique::HiddenPair: return Band::Hard;
    case Technique::NakedTriple:
    case Technique::HiddenTriple:
    case Technique::NakedQuad:
    case Technique::HiddenQuad:
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
    case Technique::XYWing:
    case Technique::XYZWing:
    case Technique::WWing:
    case Technique::SimpleColouring: return Band::Special;
    case Technique::ForcingChain:
    case Technique::None: break;
    }
    return Band::Beyond;
}

Technique HardestOf(Band band)
{
    switch (band) {
    case Band::Easy: return Technique::NakedSingle;
    case Band::Normal: return Technique::HiddenSingleColumn;
    case Band::Hard: return Technique::HiddenPair;
    case Band::Special: return Technique::SimpleColouring;
    case Band::Beyond: break;
    }
    return Technique::ForcingChain;
}

Band GradeBand(const Grid& puzzle)
{
    // The cap at Special is enough: a puzzle it leaves unsolved is Beyond, whatever it would need.
    const SolveReport report = SolveLogically(puzzle, HardestOf(Band::Special));
    return report.solved ? BandOfTechnique(report.hardest) : Band::Beyond;
}

bool IsEasierThan(const Grid& puzzle, Band band)
{
    // The finder tries the easiest technique first, so a solve capped below the band's group
    // fails exactly when the puzzle needs that group or a harder one.
    if (band == Band::Easy) return false;
    // Subtracting one relies on the bands being numbered without gaps from easiest to hardest. For
    // Hard the cap is Normal's HiddenSingleColumn.
    return SolveLogically(puzzle, HardestOf(static_cast<Band>(static_cast<int>(band) - 1))).solved;
}

}  // namespace Zelto::Sudoku
