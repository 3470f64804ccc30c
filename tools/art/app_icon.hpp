// The application icon: a blue tile holding a small board, for the desktop's menus and docks.
#pragma once

#include "tools/art/canvas.hpp"

namespace zs::art {

// The icon drawn at `size` x `size` pixels (the shapes scale, so every size is sharp).
Canvas AppIcon(int size);

// The sizes the desktop's icon theme looks for, and the large one for software centres.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

}  // namespace zs::art
