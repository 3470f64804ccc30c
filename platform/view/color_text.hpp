// Colours written as text: "#RRGGBB" or "#RRGGBBAA" (rich text and templates).
#pragma once

#include <string_view>

#include "platform/render/draw_types.hpp"

namespace zs::platform {

// Parses "#RRGGBB" (opaque) or "#RRGGBBAA"; false (out untouched) for anything else.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace zs::platform
