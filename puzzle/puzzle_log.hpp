// The diagnostic log of the puzzle engine: one sink, set by whoever owns the process's log.
#pragma once

#include <string_view>

namespace Zelto::Sudoku {

using PuzzleLogSink = void (*)(std::string_view line);

// Routes the engine's log lines to `sink`; nullptr silences them (the default).
void SetPuzzleLogSink(PuzzleLogSink sink);

// Writes one line to the sink, if any.
void PuzzleLog(std::string_view line);

}  // namespace Zelto::Sudoku
