// The engine's log sink; atomic because the builder logs from its worker threads.
#include "puzzle/puzzle_log.hpp"

#include <atomic>

namespace Zelto::Sudoku {
namespace {
std::atomic<PuzzleLogSink> g_sink{nullptr};
}

void SetPuzzleLogSink(PuzzleLogSink sink) { g_sink.store(sink); }

void PuzzleLog(std::string_view line)
{
    if (const PuzzleLogSink sink = g_sink.load()) sink(line);
}

}  // namespace Zelto::Sudoku
