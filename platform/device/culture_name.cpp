// The shape of a culture name, checked before any culture data is looked up.
#include "platform/device/culture_name.hpp"

namespace zs::platform::device {

bool IsWellFormedCultureName(std::string_view name)
{
    // language (2-3 letters), then subtags of 2-8 letters or digits, joined by '-' or '_'.
    if (name.size() < 2 || name.size() > 35) {
        return false;
    }
    std::size_t part = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const bool end = i == name.size() || name[i] == '-' || name[i] == '_';
        if (end) {
            if ((part == 0 && (length < 2 || length > 3)) || (part > 0 && (length < 2 || length > 8))) {
                return false;
            }
            ++part;
            length = 0;
            continue;
        }
        const char c = name[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && part > 0)) {
            return false;
        }
        ++length;
    }
    return true;
}

}  // namespace zs::platform::device
