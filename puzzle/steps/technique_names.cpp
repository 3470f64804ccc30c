/*
 * Turns a technique into its text name by using the enumerator's number as an index, so the table
 * must keep the enumeration's order and change together with it.
 */
#include "puzzle/steps/step.hpp"

namespace Zelto::Sudoku {

std::string_view TechniqueName(Technique technique)
{
    static constexpr std::string_view kNames[kTechniqueCount] = {
        "WrongEntry",         "FullHouse",    "NakedSingle", "HiddenSingleBlock", "HiddenSingleRow",
        "HiddenSingleColumn", "Pointing",     "Claiming",    "NakedPair",         "HiddenPair",
        "NakedTriple",        "HiddenTriple", "NakedQuad",   "HiddenQuad",        "XWing",
        "Swordfish",          "Jellyfish",    "XYWing",      "XYZWing",           "WWing",
        "SimpleColouring",    "ForcingChain", "None",
    };
    // The view points at a string literal, so it stays valid after the call.
    return kNames[static_cast<std::size_t>(technique)];
}

}  // namespace Zelto::Sudoku
