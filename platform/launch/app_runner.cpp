// The three ways to run: window, headless (with a script), template viewer.
#include "platform/launch/app_runner.hpp"

#include "platform/fs/folder.hpp"
#include "platform/fs/locations.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/launch/placeholder_screen.hpp"
#include "platform/script/script.hpp"
#include "platform/viewer/template_viewer.hpp"
#include "platform/window/window_backend.hpp"
#include "platform/window/window_loop.hpp"
#include "platform/window/window_memory.hpp"

#include <cstdio>

namespace zs::platform::launch {
namespace {

// Turns the options into one run and its exit code. RunApp refuses option sets that contradict
// each other, then hands over to RunHeadless or RunWindow. Both fill their configuration through
// Configured, lend the game references in an AppContext, call StartGame, and emit QuitRequested
// once the run is over, while those objects still exist. Rendering a template is the exception: it
// returns before any game is started. Failures end in Report, which gives exit code 1.
constexpr const char* kTitle = "Zelto Sudoku";
constexpr float kHeadlessRunSeconds = 1.0F;
constexpr std::uint64_t kLargestScript = 16u * 1024 * 1024;

int Report(const std::string& message)
{
    std::fprintf(stderr, "zelto-sudoku: %s\n", message.c_str());
    return 1;
}

render::FontFiles Fonts(const options::Options& options)
{
    return render::LocateFontFiles(options.fontDir ? *options.fontDir : render::DefaultFontDir());
}

// Size and fonts from the options into a headless or window configuration.
template <typename Config>
Config Configured(const options::Options& options)
{
    Config config;
    // Without a size option the configuration keeps its own default width and height.
    if (options.size) {
        config.width = options.size->first;
        config.height = options.size->second;
    }
    config.fonts = Fonts(options);
    return config;
}

void StartGame(AppContext& context, const GameStart& start)
{
    // Calling an empty std::function would throw, so an absent start-up is tested for here.
    if (start) {
        start(context);
    } else {
        ShowPlaceholderScreen(context.world, kTitle);
    }
}

Status RunHeadlessScript(headless::HeadlessHarness& harness, const std::filesystem::path& file)
{
    // A script above 16 MiB is not accepted; the read error keeps its code and gains the option's
    // name.
    const auto bytes = fs::ReadFileBytes(file, kLargestScript);
    if (!bytes) {
        return Fail(bytes.Code(), "--script: " + bytes.GetError().message);
    }
    const std::string text(bytes.Value().begin(), bytes.Value().end());
    const auto commands = script::ParseScript(text, file.string());
    if (!commands) {
        return commands.GetError();
    }
    return script::RunScript(commands.Value(), harness, file.string());
}

int RunHeadless(const options::Options& options, const GameStart& start)
{
    auto created = headless::HeadlessHarness::Create(Configured<headless::HeadlessConfig>(options));
    if (!created) {
        return Report(created.GetError().message);
    }
    // The harness belongs to created, which must stay in scope for as long as this reference and
    // the context are used.
    headless::HeadlessHarness& harness = *created.Value();
    if (options.render) {
        // RunApp has already refused --render without --out, so out holds a value here.
        const Status rendered = viewer::RenderTemplateFile(harness, *options.render, *options.out);
        return rendered ? 0 : Report(rendered.GetError().message);
    }
    AppContext context{harness.GetWorld(), harness.Signals(), harness.Clock(), harness.Renderer(), options, &harness};
    StartGame(context, start);
    // Without a script the outcome starts as a default Status, which counts as success.
    Status outcome = options.script ? RunHeadlessScript(harness, *options.script) : Status{};
    // With no script to drive the run, the game is given one second of harness time before a
    // screenshot is taken.
    if (outcome && !options.script) {
        harness.Advance(kHeadlessRunSeconds);
    }
    // A failed script skips the screenshot, so its own error is the one reported.
    if (outcome && options.out) {
        outcome = harness.Screenshot(*options.out);
    }
    // Sent after a failed script or screenshot too, so the game hears of the end before the exit
    // code is decided.
    harness.Signals().Emit(frame::LifecycleEvent::QuitRequested);
    return outcome ? 0 : Report(outcome.GetError().message);
}

int RunWindow(const options::Options& options, const GameStart& start)
{
    auto config = Configured<window::WindowConfig>(options);
    config.renderer = options.renderer;
    config.sizeAsked = options.size.has_value();
    // A data folder that cannot be determined is no error here: the window opens without a
    // remembered place, and none is kept at the end.
    const auto dataFolder = options.dataDir ? Result<std::filesystem::path>(*options.dataDir)
                                            : fs::DefaultDataFolder(fs::Environment::FromProcess());
    const std::optional<std::filesystem::path> placeFile = dataFolder ? std::optional(dataFolder.Value() /
                                                                                      window::kWindowPlaceFile)
                                                                      : std::nullopt;
    if (placeFile) {
        // Must come before Open, which receives the kept place as part of the configuration.
        config.kept = window::ReadKeptPlace(*placeFile);
    }
    auto opened = window::WindowBackend::Open(config);
    if (!opened) {
        return Report(opened.GetError().message);
    }
    window::WindowBackend& backend = *opened.Value();
    // The order of these locals matters: they are destroyed in reverse, so the context and the
    // runner go before the world, signals and clock they were given, and the backend that owns the
    // renderer goes last.
    const frame::SteadyTimeSource time;
    frame::FrameClock clock(time);
    frame::LifecycleSignals signals;
    World world;
    frame::FrameRunner runner(world, backend.Renderer(), signals, clock);
    AppContext context{world, signals, clock, backend.Renderer(), options};
    StartGame(context, start);
    const int code = window::RunWindowLoop(backend, runner, signals, clock);
    signals.Emit(frame::LifecycleEvent::QuitRequested);
    if (placeFile) {
        // Done while the backend is still open, because the place is taken from its window.
        window::KeepPlace(backend.Window(), *placeFile);
    }
    return code;
}

}  // namespace

int RunApp(const options::Options& options, const GameStart& start)
{
    // These checks run before anything is opened. RunHeadless relies on them: a render always has
    // an output file and never comes with a script.
    if ((options.script || options.render) && !options.headless) {
        return Report("--script and --render need --headless");
    }
    if (options.render && !options.out) {
        return Report("--render needs --out FILE.png");
    }
    if (options.render && options.script) {
        return Report("use either --render or --script");
    }
    return options.headless ? RunHeadless(options, start) : RunWindow(options, start);
}

}  // namespace zs::platform::launch
