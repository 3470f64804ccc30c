// Fuzz target: arbitrary bytes read as a puzzle set never crash the reader, and whatever it
// keeps is consistent and survives writing and reading back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/board_preparation.hpp"
#include "puzzle/set_reader.hpp"
#include "puzzle/sudo_data.hpp"

using namespace Zelto::Sudoku;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int side = size > 0 ? (data[0] % 3 == 0 ? 6 : data[0] % 3 == 1 ? 9 : 0) : 0;
    const SetReadResult read = ReadPuzzleSet(text, side);
    for (const SudoData& entry : read.entries) {
        if (!IsConsistentEntry(entry, side)) std::abort();
    }
    SudokuData set{read.entries};
    if (ReadPuzzleSet(set.ToJson(), side).entries != set.sudoDatas) std::abort();
    if (!set.sudoDatas.empty()) {
        SeededRandom random(size);
        const SudoData& entry = *set.RandomOne(random);
        const SudoDifficulty difficulty = entry.RightTable.size() == 36 ? SudoDifficulty::Infant : SudoDifficulty::Hard;
        Grid puzzle, answer;
        if (!PrepareBoard(entry, DifficultyInfo(difficulty, false), random, puzzle, answer)) std::abort();
    }
    return 0;
}
