// Entry point of zelto-sudoku: parses the command line and runs the game.
#include <cstdio>

#include "platform/app/app_runner.hpp"
#include "platform/app/options.hpp"

int main(int argc, char** argv)
{
    auto options = zs::platform::app::ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "zelto-sudoku: %s\n", options.GetError().message.c_str());
        return 2;
    }
    if (options.Value().help) {
        std::fputs(zs::platform::app::OptionsHelp("zelto-sudoku").c_str(), stdout);
        return 0;
    }
    return zs::platform::app::RunApp(options.Value(), {});
}
