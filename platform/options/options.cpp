// The option table and the parser that walks it.
#include "platform/options/options.hpp"

#include <algorithm>
#include <charconv>

namespace zs::platform::options {
namespace {

using Apply = Status (*)(Options&, std::string_view value);

// Turns command-line words into an Options value, driven by one table that also produces the help
// text. For each argument the parser splits off an inline value, finds the row by name, works out
// whether a value is due, and calls the row's apply function, which checks the text and stores it.
// The first error ends the parse and the half-filled Options is dropped. Since rows run in
// argument order and simply assign, a repeated option keeps its last value.
struct OptionRow {
    std::string_view name;       // without the leading "--"
    std::string_view valueName;  // empty for a flag
    std::string_view help;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    Apply apply;
};

// Serves file options as well as folders. It does not look at the disk, so a missing path is not
// noticed here; the option name is passed in just for the error text.
Status SetFolder(std::optional<std::filesystem::path>& target, std::string_view value, std::string_view option)
{
    if (value.empty()) {
        return Fail(Errc::InvalidArgument, "--" + std::string(option) + " needs a path");
    }
    target = std::filesystem::path(value);
    return {};
}

// Checks the shape of the name, not whether such a language exists: "ja_JP.UTF-8" passes, while a
// space or a slash is refused.
Status SetLang(Options& options, std::string_view value)
{
    auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == '@';
    };
    if (value.empty() || value.size() > 64 || !std::all_of(value.begin(), value.end(), allowed)) {
        return Fail(Errc::InvalidArgument, "--lang needs a language name such as English or a locale such as de_DE");
    }
    options.lang = std::string(value);
    return {};
}

Status SetSeed(Options& options, std::string_view value)
{
    std::uint64_t seed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12ab". It takes no minus sign for an unsigned type, and 18446744073709551616 comes back as
    // an out-of-range error.
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        return Fail(Errc::InvalidArgument,
                    "--seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(value) + "'");
    }
    options.seed = seed;
    return {};
}

Status SetSize(Options& options, std::string_view value)
{
    const auto x = value.find('x');
    int w = 0;
    int h = 0;
    // Accepts a part only if it is a number from end to end and within the limits; "540 " fails on
    // the trailing space and "-540" on the range.
    const auto parse = [](std::string_view part, int& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return !part.empty() && error == std::errc() && end == part.data() + part.size() && out >= 90 && out <= 8192;
    };
    // The test for a missing 'x' must come first: the substr calls rely on a real position. For
    // "540x960" x is 3, giving "540" and "960"; "540x960x2" fails because the second part is
    // "960x2".
    if (x == std::string_view::npos || !parse(value.substr(0, x), w) || !parse(value.substr(x + 1), h)) {
        return Fail(Errc::InvalidArgument, "--size needs WIDTHxHEIGHT, each 90 to 8192, such as 540x960");
    }
    options.size = std::pair{w, h};
    return {};
}

Status SetRenderer(Options& options, std::string_view value)
{
    constexpr std::pair<std::string_view, RendererPath> kPaths[] = {
        {"auto", RendererPath::Auto}, {"software", RendererPath::Software}, {"gpu", RendererPath::Gpu}};
    for (const auto& [name, path] : kPaths) {
        if (value == name) {
            options.renderer = path;
            return {};
        }
    }
    return Fail(Errc::InvalidArgument, "--renderer needs auto, software or gpu");
}

// Row order is the order of the help list. An empty value name makes the row a flag, whose apply
// function receives an empty value and ignores it.
constexpr OptionRow kOptions[] = {
    {"help", "", "show this list and exit",
     [](Options& o, std::string_view) -> Status {
         o.help = true;
         return {};
     }},
    {"headless", "", "run without a window (tests, screenshots)",
     [](Options& o, std::string_view) -> Status {
         o.headless = true;
         return {};
     }},
    {"data-dir", "FOLDER", "keep the player's data in FOLDER instead of $XDG_DATA_HOME/zelto-sudoku",
     [](Options& o, std::string_view v) { return SetFolder(o.dataDir, v, "data-dir"); }},
    {"assets-dir", "FOLDER", "read the content bundles from FOLDER instead of StreamingAssets",
     [](Options& o, std::string_view v) { return SetFolder(o.assetsDir, v, "assets-dir"); }},
    {"lang", "LANGUAGE", "use LANGUAGE (English, Japanese, de_DE, ...) instead of the system's", &SetLang},
    {"seed", "N", "seed the random numbers with N, to repeat a run", &SetSeed},
    {"script", "FILE", "with --headless: run the commands in FILE (see docs/headless.md)",
     [](Options& o, std::string_view v) { return SetFolder(o.script, v, "script"); }},
    {"render", "TEMPLATE", "with --headless: render the template file TEMPLATE to the --out picture",
     [](Options& o, std::string_view v) { return SetFolder(o.render, v, "render"); }},
    {"out", "FILE.png", "the picture that --render or a headless run writes",
     [](Options& o, std::string_view v) { return SetFolder(o.out, v, "out"); }},
    {"size", "WxH", "window size in points, or headless picture size in pixels (default 540x960)", &SetSize},
    {"font-dir", "FOLDER", "read the fonts from FOLDER instead of builtin/Fonts",
     [](Options& o, std::string_view v) { return SetFolder(o.fontDir, v, "font-dir"); }},
    {"renderer", "PATH", "auto, software or gpu: how the window draws (see docs/rendering.md)", &SetRenderer},
    {"ads", "NETWORK", "serve ads from NETWORK: house (our own: challenge banner, tip breaks) or none",
     [](Options& o, std::string_view v) -> Status {
         if (v != "house" && v != "none") {
             return Fail(Errc::InvalidArgument, "--ads needs house or none");
         }
         o.ads = std::string(v);
         return {};
     }},
    {"no-analytics", "", "write no analytics events (they never leave the machine anyway)",
     [](Options& o, std::string_view) -> Status {
         o.noAnalytics = true;
         return {};
     }},
    {"post-due-reminders", "", "show the daily reminder if one is due, then exit (for a systemd user timer)",
     [](Options& o, std::string_view) -> Status {
         o.postDueReminders = true;
         return {};
     }},
    {"puzzle", "CELLS", "play this puzzle: 81 cells (36 for 6x6) of 1-9, 0 or . for empty",
     [](Options& o, std::string_view v) -> Status {
         // Stored as typed; neither the cell count nor the characters are checked at this point.
         o.puzzle = std::string(v);
         return {};
     }},
    {"reduced-motion", "", "plain short fades instead of moving transitions; no confetti or ripples",
     [](Options& o, std::string_view) -> Status {
         o.reducedMotion = true;
         return {};
     }},
};

// Matches the whole name, case included, so abbreviations are not found. The pointer refers to the
// static table and stays valid for the whole run.
const OptionRow* Find(std::string_view name)
{
    for (const OptionRow& row : kOptions) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

Result<Options> ParseOptions(const std::vector<std::string_view>& args)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // A bare "--" is refused here too, because at least one character must follow the dashes.
        if (arg.size() < 3 || arg.substr(0, 2) != "--") {
            return Fail(Errc::InvalidArgument, "unexpected argument '" + std::string(arg) + "' (see --help)");
        }
        std::string_view name = arg.substr(2);
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=', so a value may contain more of them: "--out=a=b.png" gives the
        // name "out" and the value "a=b.png".
        if (auto equals = name.find('='); equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const OptionRow* row = Find(name);
        if (row == nullptr) {
            return Fail(Errc::InvalidArgument, "unknown option '--" + std::string(name) + "' (see --help)");
        }
        std::string_view value;
        if (row->valueName.empty()) {
            // Tests whether a value was given, not whether it has text, so "--help=" is refused as
            // well.
            if (inlineValue) {
                return Fail(Errc::InvalidArgument, "--" + std::string(name) + " takes no value");
            }
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like and moves i past it: "--out --help"
            // names a file "--help" and does not ask for help.
            value = args[++i];
        } else {
            return Fail(Errc::InvalidArgument,
                        "--" + std::string(name) + " needs a value (" + std::string(row->valueName) + ")");
        }
        if (Status applied = row->apply(options, value); !applied) {
            return applied.GetError();
        }
    }
    // Options are not checked against each other, so "--script" without "--headless" still parses.
    return options;
}

// Starts at 1 to skip the program name; with no further arguments the result is the defaults. The
// views point into argv, and the setters copy what they keep.
Result<Options> ParseOptions(int argc, const char* const* argv)
{
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return ParseOptions(args);
}

std::string OptionsHelp(std::string_view program)
{
    std::string text = "Usage: " + std::string(program) + " [options]\n\nOptions:\n";
    for (const OptionRow& row : kOptions) {
        std::string left = "  --" + std::string(row.name);
        if (!row.valueName.empty()) {
            left += " " + std::string(row.valueName);
        }
        // Pads the left column to 26 characters, or to two spaces past a longer entry. "  --seed
        // N" has 10 characters and gets 16 spaces, so the help texts line up.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += left + std::string(row.help) + "\n";
    }
    return text;
}

}  // namespace zs::platform::options
