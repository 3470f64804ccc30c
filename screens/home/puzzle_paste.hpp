// A puzzle from outside, played as a free game: Ctrl+V on the home screen, --puzzle at start-up.
//
//   PlayImportedPuzzle(text)  - checks `text` (puzzle/puzzle_import.hpp); a refused text gets a
//                               notice saying why and changes nothing; an accepted one starts as a
//                               new free game of the difficulty its empty cells reach, after a
//                               question when a free game is in progress (that one would count as
//                               lost). The records keep their usual form: the imported board is
//                               dealt as any other, so it saves, resumes and counts alike.
//   PlayGivenPuzzle(puzzle)   - the same for the command line's accepted --puzzle, whose question
//                               speaks of a given puzzle
//   PuzzlePaste               - the component that listens for Ctrl+V while the home screen is
//                               the settled top screen, and plays the start-up puzzle
//                               (rules/given_puzzle.hpp) the first time it is
#pragma once

#include <string_view>

#include "core/delay_behaviour.hpp"
#include "puzzle/puzzle_import.hpp"

namespace Zelto::Sudoku {

ImportFault PlayImportedPuzzle(std::string_view text);
void PlayGivenPuzzle(const ImportedPuzzle& puzzle);

class PuzzlePaste : public GameFrame::Base::DelayBehaviour {
public:
    PuzzlePaste() = default;
    PuzzlePaste(const PuzzlePaste& other) = default;

protected:
    void Update(float deltaTime) override;
};

}  // namespace Zelto::Sudoku
