// The words of a step in the player's language: the technique's name, one or two sentences of
// reasons, and the result. Texts come from a lookup of language keys with {0}, {1}... filled in,
// so this stays free of the content layer.
//
//   keys: "Technique_<name>"  the name of each technique (TechniqueName)
//         "Step_Why_..."      the reasons, "Step_Result_..." the result, "Line_..." the line
//         under the board after a hint; "Step_Unit_Row|Column|Block", "Step_Cell",
//         "Step_CellShort", "Step_ListSeparator" and "Step_ListLast" build the pieces.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/steps/step.hpp"
#include "puzzle/steps/step_finder.hpp"

namespace Zelto::Sudoku {

// The text of `key` with its placeholders {0}, {1}... replaced by `args`.
using TextLookup = std::function<std::string(std::string_view key, const std::vector<std::string>& args)>;

struct StepText {
    std::string name;    // "Hidden single in a block"
    std::string why;     // "In block 5, 7 fits only in row 4, column 6."
    std::string result;  // "Place 7 in row 4, column 6."
};

StepText DescribeStep(const Step& step, int side, const TextLookup& text);

// The line under the board after a hint placed a number: "Hidden single in column 3", or with
// ", after X-Wing" when removals had to come first.
std::string PlacementLine(const PlacementReason& reason, int side, const TextLookup& text);

}  // namespace Zelto::Sudoku
