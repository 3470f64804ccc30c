// A stored puzzle with its solution, and the two puzzle sets made of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/grid.hpp"
#include "puzzle/random_source.hpp"

namespace Zelto::Sudoku {

// One stored puzzle: both lists hold side*side values row by row. ResourceTable is the
// puzzle (0 for an empty cell), RightTable its solution (1..side); every non-zero puzzle
// value equals the solution value at the same index.
struct SudoData {
    std::vector<std::int32_t> ResourceTable;
    std::vector<std::int32_t> RightTable;

    SudoData() = default;
    SudoData(std::vector<std::int32_t> resource, std::vector<std::int32_t> right)
        : ResourceTable(std::move(resource)), RightTable(std::move(right))
    {}
    SudoData(const Grid& resource_table, const Grid& right_table)
        : ResourceTable(ChangeToArray(resource_table)), RightTable(ChangeToArray(right_table))
    {}

    std::optional<Grid> GetResource(int degree) const { return ArrayToChange(ResourceTable, degree); }
    std::optional<Grid> GetRight(int degree) const { return ArrayToChange(RightTable, degree); }

    friend bool operator==(const SudoData&, const SudoData&) = default;
};

// Whether an entry keeps the invariant of a stored puzzle on a board of `side`
// (0 accepts either known side): equal lengths of side*side, puzzle values 0..side,
// solution values 1..side, and every given equal to its answer.
bool IsConsistentEntry(const SudoData& entry, int side);

// The builder's check: equal lengths and every given equal to its answer.
bool HasMatchingTables(const SudoData& entry);

// A puzzle set: the file form {"sudoDatas":[{"ResourceTable":[...],"RightTable":[...]}, ...]}.
struct SudokuData {
    std::vector<SudoData> sudoDatas;

    // The set parsed from `json`; an empty or missing text gives an empty set. Entries that
    // break the invariant for `side` are skipped with a log line (see set_reader.hpp).
    static SudokuData Init(std::string_view json, int side = 0);

    // An entry drawn uniformly; none when the set is empty.
    const SudoData* RandomOne(RandomSource& random) const;

    // The 9 x 9 grids of entry `index`; none when the index or the entry does not fit.
    std::optional<Grid> GetResourceTable(std::size_t index) const;
    std::optional<Grid> GetRightTable(std::size_t index) const;

    // The file form of the set.
    std::string ToJson() const;
};

// The builder's second-pass set; the same shape and file form.
struct SpecialSudokuData : SudokuData {
    static SpecialSudokuData Init(std::string_view json, int side = 9);
};

}  // namespace Zelto::Sudoku
