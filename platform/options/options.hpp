// The command line of zelto-sudoku: the options struct and its parser.
//
//   Options        - every option's value after parsing (unset optionals keep the defaults)
//   ParseOptions   - argv to Options, or an error naming the bad argument
//   OptionsHelp    - the --help text, one line per option
//
// Options are "--name value" or "--name=value"; a flag takes no value. To add an option, add a
// field here and one row to the table in options.cpp: --help lists it from there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/result.hpp"

namespace zs::platform::options {

// How the window draws (--renderer): Auto takes the GPU only where a render node of a real
// graphics device exists; otherwise the software path, which needs no OpenGL at all.
enum class RendererPath { Auto, Software, Gpu };

struct Options {
    bool help = false;                               // --help
    bool headless = false;                           // --headless: no window, deterministic clock
    std::optional<std::filesystem::path> dataDir;    // --data-dir: the persistent data folder
    std::optional<std::filesystem::path> assetsDir;  // --assets-dir: the streaming assets folder
    std::optional<std::string> lang;                 // --lang: a language name ("Japanese") or a locale ("ja_JP")
    std::optional<std::uint64_t> seed;               // --seed: the random source's seed
    std::optional<std::filesystem::path> script;     // --script: headless commands to run (docs/headless.md)
    std::optional<std::filesystem::path> render;     // --render: a template file to render headless
    std::optional<std::filesystem::path> out;        // --out: the PNG that --render (or a headless run) writes
    std::optional<std::pair<int, int>> size;         // --size WxH: window points, or headless pixels
    std::optional<std::filesystem::path> fontDir;    // --font-dir: where the fonts are
    RendererPath renderer = RendererPath::Auto;      // --renderer auto|software|gpu: how the window draws
    bool noAnalytics = false;                        // --no-analytics: no event is written
    std::optional<std::string> ads;                  // --ads house|none: which ad network serves
    bool postDueReminders = false;                   // --post-due-reminders: post what is due, then exit
    std::optional<std::string> puzzle;               // --puzzle: a puzzle to play (81 or 36 cells)
    bool reducedMotion = false;                      // --reduced-motion: plain fades, no confetti or ripples
};

// Parses the arguments after the program name.
Result<Options> ParseOptions(const std::vector<std::string_view>& args);
Result<Options> ParseOptions(int argc, const char* const* argv);

std::string OptionsHelp(std::string_view program);

}  // namespace zs::platform::options
