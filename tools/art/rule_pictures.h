// Rule pictures: the four pages of the rules screen, in the colours of one theme.
#pragma once

#include "tools/art/canvas.h"
#include "tools/art/glyphs.h"
#include "tools/art/palette.h"

namespace zs::art {

constexpr int kRulePictureSize = 960;
constexpr int kRulePages = 4;

// Page 1: a puzzle to fill. Page 2: one row and one column holding 1 to 9.
// Page 3: one block holding 1 to 9. Page 4: the four tools over a strip of cells.
Canvas RulePicture(int page, Theme theme, Glyphs& digits);

}  // namespace zs::art
