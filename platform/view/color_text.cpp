// Colours written as text.
#include "platform/view/color_text.hpp"

#include <charconv>
#include <cstdint>

namespace zs::platform {

// Turns hex colour text into a Color, checking length and digits before anything is written to the
// output.
bool ParseHexColor(std::string_view hex, Color& out)
{
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) {
        return false;
    }
    for (char c : hex.substr(1)) {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit) {
            return false;
        }
    }
    std::uint32_t value = 0;
    // Cannot fail here: the digits are checked, and eight of them fit in 32 bits.
    std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    if (hex.size() == 7) {
        // Appends an opaque alpha byte, so "#102030" becomes 0x102030FF.
        value = (value << 8U) | 0xFFU;
    }
    out = Color::FromRgba(value);
    return true;
}

}  // namespace zs::platform
