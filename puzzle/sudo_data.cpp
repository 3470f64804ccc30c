// Stored puzzles and puzzle sets: the invariant, the random draw and the file form.
#include "puzzle/sudo_data.hpp"

#include "puzzle/set_reader.hpp"

namespace Zelto::Sudoku {

// Works on tables of any length and leaves value ranges unchecked; two empty tables match.
bool HasMatchingTables(const SudoData& entry)
{
    if (entry.ResourceTable.size() != entry.RightTable.size()) return false;
    for (std::size_t i = 0; i < entry.ResourceTable.size(); ++i) {
        if (entry.ResourceTable[i] != 0 && entry.ResourceTable[i] != entry.RightTable[i]) return false;
    }
    return true;
}

bool IsConsistentEntry(const SudoData& entry, int side)
{
    const std::size_t size = entry.RightTable.size();
    const int entry_side = size == 81 ? 9 : size == 36 ? 6 : 0;
    // Must come before the loop, which indexes both tables by `size`. A length other than 81 or 36
    // gives side 0 and is refused.
    if (entry_side == 0 || (side != 0 && side != entry_side) || entry.ResourceTable.size() != size) return false;
    bool bad = false;  // one branch-free pass: a set is almost always entirely good
    for (std::size_t i = 0; i < size; ++i) {
        const std::int32_t given = entry.ResourceTable[i];
        const std::int32_t answer = entry.RightTable[i];
        // The givens need no range test of their own: a given of 12 on a 9 x 9 board passes only
        // if its answer is 12, and that answer already fails.
        bad |= (answer < 1) | (answer > entry_side) | ((given != 0) & (given != answer));
    }
    return !bad;
}

SudokuData SudokuData::Init(std::string_view json, int side)
{
    SudokuData set;
    if (json.empty()) return set;
    set.sudoDatas = ReadPuzzleSet(json, side).entries;
    return set;
}

SpecialSudokuData SpecialSudokuData::Init(std::string_view json, int side)
{
    SpecialSudokuData set;
    // The base Init returns the base type, so its entries are moved into a set of the derived
    // type.
    set.sudoDatas = SudokuData::Init(json, side).sudoDatas;
    return set;
}

// The pointer refers into `sudoDatas`, so it holds only while the set lives and its list is
// unchanged.
const SudoData* SudokuData::RandomOne(RandomSource& random) const
{
    if (sudoDatas.empty()) return nullptr;
    return &sudoDatas[static_cast<std::size_t>(random.Range(static_cast<std::int32_t>(sudoDatas.size())))];
}

std::optional<Grid> SudokuData::GetResourceTable(std::size_t index) const
{
    if (index >= sudoDatas.size()) return std::nullopt;
    return sudoDatas[index].GetResource(9);
}

std::optional<Grid> SudokuData::GetRightTable(std::size_t index) const
{
    if (index >= sudoDatas.size()) return std::nullopt;
    return sudoDatas[index].GetRight(9);
}

namespace {

void AppendList(std::string& out, const std::vector<std::int32_t>& list)
{
    out.push_back('[');
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out.push_back(',');
        out += std::to_string(list[i]);
    }
    out.push_back(']');
}

}  // namespace

std::string SudokuData::ToJson() const
{
    std::string out;
    // Sized to avoid regrowth: a 9 x 9 entry takes 162 digits, 160 commas and 36 characters of
    // keys and brackets, 358 in all, plus a separating comma. The outer text takes the other 16.
    out.reserve(sudoDatas.size() * 400 + 16);
    out += "{\"sudoDatas\":[";
    for (std::size_t i = 0; i < sudoDatas.size(); ++i) {
        if (i) out.push_back(',');
        out += "{\"ResourceTable\":";
        AppendList(out, sudoDatas[i].ResourceTable);
        out += ",\"RightTable\":";
        AppendList(out, sudoDatas[i].RightTable);
        out.push_back('}');
    }
    out += "]}";
    return out;
}

}  // namespace Zelto::Sudoku
