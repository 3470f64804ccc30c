// Puzzles as text, one argument or many lines of a stream, for the solve, count and rate commands.
#pragma once

#include <cstdio>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/grid.hpp"

namespace Zelto::Sudoku::Tool {

// A puzzle read from text: the grid, or why the text is not a puzzle. A puzzle whose givens
// repeat a value is still a puzzle (of no solution); `warning` says so.
struct PuzzleText {
    std::optional<Grid> grid;
    std::string error;
    std::string warning;
};

PuzzleText ReadPuzzle(std::string_view text);

// What a command makes of one puzzle: the line printed for it in a batch and the exit status it
// asks for (0 when all is well).
struct PuzzleAnswer {
    std::string line;
    int status = 0;
};

using AnswerFn = std::function<PuzzleAnswer(const Grid&)>;

// The exit status of a batch with a line that is not a puzzle.
constexpr int kBadLineStatus = 2;

// Answers every line of `in` in order, one line of `out` each: the answer, or
// "error: line N: why" for a line that is not a puzzle (spaces, tabs and a carriage return around
// the puzzle are ignored). Repeated givens are answered and also reported on `warnings`. The exit
// status: kBadLineStatus when any line was bad or the stream failed, else the largest status of
// the answers.
int AnswerEachLine(std::istream& in, std::FILE* out, std::FILE* warnings, const AnswerFn& answer);

}  // namespace Zelto::Sudoku::Tool
