// Rule pictures: the four pages of the rules screen, in the colours of one theme.
#pragma once

#include "tools/art/canvas.hpp"
#include "tools/art/glyphs.hpp"
#include "tools/art/palette.hpp"

namespace zs::art {

constexpr int kRulePictureSize = 960;
constexpr int kRulePages = 5;

// Page 1: the goal, a row, a column and a block each holding 1 to 9. Page 2: deduction, a row
// with one number missing. Page 3: entering numbers, a board over the number pad, with one
// mistake. Page 4: the four tools over a strip of cells. Page 5: points for a completed row and
// for time, and the three mistake marks.
Canvas RulePicture(int page, Theme theme, Glyphs& digits);

}  // namespace zs::art
