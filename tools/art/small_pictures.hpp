// Small pictures: the pause dialog's tool tips and the touch ripple's circle.
#pragma once

#include "tools/art/canvas.hpp"
#include "tools/art/icons.hpp"

namespace zs::art {

// A tool icon in white on a round accent badge, for the pause dialog's tips.
Canvas TipPicture(Tool tool);
// A white disc on transparency; the touch ripple tints it.
Canvas CirclePicture();

}  // namespace zs::art
