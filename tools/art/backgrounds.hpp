// Backgrounds: the full-screen theme pictures and the home screen's ripple picture.
#pragma once

#include "tools/art/canvas.hpp"
#include "tools/art/palette.hpp"

namespace zs::art {

// A portrait screen background (1080×1920): a soft gradient with faint block shapes.
Canvas ScreenBackground(Theme theme);
// A square ripple ring that the home screen scales up and fades out, on transparency.
Canvas RipplePicture(Theme theme);

}  // namespace zs::art
