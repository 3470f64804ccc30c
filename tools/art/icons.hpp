// Icons: the play screen's four tools drawn as shapes on a 24-unit design grid.
#pragma once

#include "tools/art/canvas.hpp"
#include "tools/art/shapes.hpp"

namespace zs::art {

enum class Tool { Undo, Erase, Notes, Hint };

// The shape of a tool icon placed with its 24-unit grid at (x, y) and `size` pixels wide.
Distance ToolIcon(Tool tool, float x, float y, float size);

}  // namespace zs::art
