// Why the game cannot start, told on the page (a browser's message box would stop the page).
#include "platform/launch/start_failure.hpp"

#include <emscripten/emscripten.h>

#include <cstdio>

namespace zs::platform::launch {

void ReportStartFailure(const std::string& message, bool)
{
    std::fprintf(stderr, "zelto-sudoku: %s\n", message.c_str());
    const std::string text = "The game cannot start: " + message + ".";
    EM_ASM(
        {
            if (Module.zsTell) Module.zsTell(UTF8ToString($0));
        },
        text.c_str());
}

}  // namespace zs::platform::launch
