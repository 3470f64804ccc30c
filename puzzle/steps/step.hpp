// One explained step toward the solution: the technique that finds it, the cells and units that
// justify it, and what it yields (a placement or candidates to remove). A plain value.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Zelto::Sudoku {

// The techniques in order of difficulty: a finder reports the first that applies.
enum class Technique : std::uint8_t {
    WrongEntry,         // an entry differs from the answer
    FullHouse,          // the last empty cell of a unit
    NakedSingle,        // a cell with one candidate
    HiddenSingleBlock,  // a value with one place in a block
    HiddenSingleRow,
    HiddenSingleColumn,
    Pointing,  // a block's candidates of a value on one line clear the rest of the line
    Claiming,  // a line's candidates of a value in one block clear the rest of the block
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    Jellyfish,
    XYWing,
    XYZWing,
    WWing,
    SimpleColouring,
    ForcingChain,  // assuming one candidate of a cell leads to a contradiction
    None,          // nothing this finder knows applies
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::None) + 1;

// A stable name per technique, the suffix of its text keys and the word the tools print.
std::string_view TechniqueName(Technique technique);

enum class UnitKind : std::uint8_t { Row, Column, Block };

struct UnitRef {
    UnitKind kind = UnitKind::Row;
    std::uint8_t index = 0;  // 0..side-1; blocks in reading order
    friend bool operator==(const UnitRef&, const UnitRef&) = default;
};

struct Removal {
    std::uint8_t cell = 0;   // row * side + column
    std::uint8_t value = 0;  // 1..side
    friend bool operator==(const Removal&, const Removal&) = default;
};

struct Step {
    Technique technique = Technique::None;
    std::vector<int> cells;         // the pattern: the cells whose candidates justify the step
    std::vector<int> other_cells;   // the second colour of a colouring, the chain of a forcing chain
    std::vector<UnitRef> units;     // the units the pattern lives in
    std::uint16_t digits = 0;       // the values of the pattern, bit v-1 for value v
    int cell = -1;                  // the placed cell, or the wrong entry; -1 when none
    int value = 0;                  // the placed value, or the wrong value
    std::vector<Removal> removals;  // candidates the step removes

    bool Places() const { return cell >= 0 && technique != Technique::WrongEntry; }
};

}  // namespace Zelto::Sudoku
