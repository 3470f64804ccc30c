// A puzzle from outside, played as a free game: Ctrl+V on the home screen, --puzzle at start-up.
//
//   PlayImportedPuzzle(text)  - checks `text` (puzzle/puzzle_import.hpp); a refused text gets a
//                               notice saying why and changes nothing; an accepted one starts as a
//                               new free game of the difficulty its empty cells reach, after a
//                               question when a free game is in progress (that one would count as
//                               lost). The records keep their usual form: the imported board is
//                               dealt as any other, so it saves, resumes and counts alike.
//   PuzzlePaste               - the component that listens for Ctrl+V while the home screen is
//                               the settled top screen, and plays a start-up puzzle once it is
//     SetPending(text)        - the start-up puzzle (the command line's --puzzle)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/delay_behaviour.hpp"
#include "puzzle/puzzle_import.hpp"

namespace Zelto::Sudoku {

ImportFault PlayImportedPuzzle(std::string_view text);

class PuzzlePaste : public GameFrame::Base::DelayBehaviour {
public:
    PuzzlePaste() = default;
    PuzzlePaste(const PuzzlePaste& other) = default;

    static void SetPending(std::optional<std::string> text) { Pending() = std::move(text); }

protected:
    void Update(float deltaTime) override;

private:
    static std::optional<std::string>& Pending();
};

}  // namespace Zelto::Sudoku
