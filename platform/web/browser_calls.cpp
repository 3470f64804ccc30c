// Texts handed over by browser.js.
#include "platform/web/browser_calls.hpp"

#include <cstdlib>

namespace zs::platform::web {

std::optional<std::string> TakeText(char* text)
{
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string value(text);
    std::free(text);
    return value;
}

}  // namespace zs::platform::web
