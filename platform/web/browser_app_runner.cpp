// RunApp in a browser: the page's canvas as the window, frames on the browser's animation frames.
//
// While something moves the loop runs on requestAnimationFrame. When nothing does, no animation
// frame is requested at all: the loop stops and a timer steps the World once at the next timed
// call or wake request (a running game's clock asks for its next second), as the desktop's idle
// wait does; input starts the animation frames again. Pool jobs run between frames with a budget
// (cooperative_jobs.hpp). The page's hidden and shown events pause and resume the game, which
// saves on pause; the browser's back button is the back key.
#include "platform/launch/app_runner.hpp"

#include "platform/frame/frame_runner.hpp"
#include "platform/headless/element_lookup.hpp"
#include "platform/log.hpp"
#include "platform/web/browser_calls.hpp"
#include "platform/web/cooperative_jobs.hpp"
#include "platform/web/late_cjk_font.hpp"
#include "platform/window/window_backend.hpp"
#include "platform/window/window_loop.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace zs::platform::launch {
namespace {

// The site's folder of the fonts fetched when needed (packaging/web/site.cmake puts them there).
constexpr const char* kLateFontFolder = "fonts/";

// Pool jobs may take this much of a frame; a longer job still runs whole.
constexpr double kJobBudgetSeconds = 0.006;

struct BrowserApp {
    explicit BrowserApp(options::Options opts) : options(std::move(opts)), clock(time) {}

    options::Options options;
    std::unique_ptr<window::WindowBackend> backend;
    frame::SteadyTimeSource time;
    frame::FrameClock clock;
    frame::LifecycleSignals signals;
    World world;
    std::unique_ptr<frame::FrameRunner> runner;
    frame::EventTranslator translator;
    frame::Letterbox letterbox;
    bool looping = false;  // the browser runs the loop (until the game quits)
    bool animating = false;
    long timer = 0;
    std::optional<Color> pageColour;  // what the page around the canvas was last painted
};

BrowserApp* theApp = nullptr;

void Refit(BrowserApp& app)
{
    app.letterbox = app.backend->Refit();
    app.translator.SetLetterbox(app.letterbox);
}

// A phone's screen is taller than the game's 9:16: its bars, the page around the canvas and the
// browser's own bar take the theme's background, so the game seems to fill the screen.
void FollowTheme(BrowserApp& app)
{
    const Color clear = app.world.ClearColor();
    if (app.pageColour && app.pageColour->r == clear.r && app.pageColour->g == clear.g &&
        app.pageColour->b == clear.b) {
        return;
    }
    app.pageColour = clear;
    const auto channel = [](float value) { return static_cast<int>(value * 255.0F + 0.5F); };
    zs_page_colour(channel(clear.r), channel(clear.g), channel(clear.b));
}

void StepAndDraw(BrowserApp& app)
{
    app.runner->Frame();
    FollowTheme(app);
}

void DrainEvents(BrowserApp& app)
{
    SDL_Event event;
    while (app.backend->PollEvent(event)) {
        // A page that unloads has already saved on pagehide; quitting then would make the page
        // go back in the history, in the middle of the browser's own navigation.
        if (event.type == SDL_QUIT) {
            continue;
        }
        for (const frame::AppInput& input : app.translator.Translate(event)) {
            app.runner->Apply(input);
        }
    }
}

void Leave(BrowserApp& app)
{
    emscripten_cancel_main_loop();
    app.looping = false;
    app.animating = false;
    zs_leave_page();
}

void Idle(BrowserApp& app);

// One animation frame: input, a share of the pool's jobs, then the World's frame.
void AnimationFrame(void* data)
{
    BrowserApp& app = *static_cast<BrowserApp*>(data);
    DrainEvents(app);
    if (app.signals.QuitRequested()) {
        Leave(app);
        return;
    }
    if (app.signals.Paused()) {
        emscripten_pause_main_loop();
        app.animating = false;
        return;
    }
    pool::RunCooperativeJobs(kJobBudgetSeconds);
    StepAndDraw(app);
    if (!app.runner->Busy() && !pool::CooperativeJobsWaiting()) {
        emscripten_pause_main_loop();
        app.animating = false;
        Idle(app);
    }
}

void Animate(BrowserApp& app)
{
    if (app.timer != 0) {
        emscripten_clear_timeout(app.timer);
        app.timer = 0;
    }
    if (app.looping && !app.animating && !app.signals.Paused()) {
        app.animating = true;
        emscripten_resume_main_loop();
    }
}

// The still screen's step: on a timer, with no animation frame, drawing only what changed.
void TimedStep(void* data)
{
    BrowserApp& app = *static_cast<BrowserApp*>(data);
    app.timer = 0;
    if (!app.looping || app.animating || app.signals.Paused()) {
        return;
    }
    DrainEvents(app);
    StepAndDraw(app);
    if (app.runner->Busy() || pool::CooperativeJobsWaiting()) {
        Animate(app);
    } else {
        Idle(app);
    }
}

void Idle(BrowserApp& app)
{
    const int waitMs = app.runner->IdleWaitMs(window::kIdleWakeMs);
    app.clock.AllowSleep(waitMs / 1000.0);
    app.timer = emscripten_set_timeout(&TimedStep, waitMs, &app);
}

// SDL queues the page's input from its own event handlers; this wakes the loop for it.
int OnEvent(void* data, SDL_Event* event)
{
    if (event->type != SDL_POLLSENTINEL) {
        Animate(*static_cast<BrowserApp*>(data));
    }
    return 0;
}

// The canvas holds one pixel per device pixel, so the game is drawn as crisp as the screen is.
// SDL's own high-density mode would draw its picture into one corner of such a canvas, so it is
// off: the window is simply made as large as the canvas in device pixels.
void DeviceSize(int& width, int& height)
{
    int cssWidth = 0;
    int cssHeight = 0;
    zs_viewport_css_size(&cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    width = static_cast<int>(cssWidth * ratio + 0.5);
    height = static_cast<int>(cssHeight * ratio + 0.5);
}

}  // namespace

int RunApp(const options::Options& options, const GameStart& start)
{
    auto app = std::make_unique<BrowserApp>(options);
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
    window::WindowConfig config;
    DeviceSize(config.width, config.height);
    config.sizeAsked = true;
    config.renderer = options.renderer;
    config.fonts = render::LocateFontFiles(options.fontDir ? *options.fontDir : render::DefaultFontDir());
    const std::string cjkFont = kLateFontFolder + config.fonts.cjk.filename().string();
    config.fonts.cjk.clear();
    // WebGL clears its drawing buffer after each frame unless asked to keep it. Kept, a frame
    // draws only what changed, as on a software window: a whole 1080x2340 frame each time took
    // twice as long between animation frames where WebGL runs on the processor.
    zs_keep_drawing_buffer();
    auto opened = window::WindowBackend::Open(config);
    if (!opened) {
        std::fprintf(stderr, "zelto-sudoku: %s\n", opened.GetError().message.c_str());
        return 1;
    }
    app->backend = std::move(opened).Value();
    app->backend->Renderer().SetBarColor(std::nullopt);
    app->backend->Renderer().SetKeepsPixels(true);  // WebGL's kept buffer, or the software window's
    BrowserApp& running = *app;
    web::FetchCjkFontWhenNeeded(app->backend->Renderer(), cjkFont, [&running] {
        running.world.MarkLayoutDirty();
        running.runner->DrawNow();
    });
    app->runner = std::make_unique<frame::FrameRunner>(app->world, app->backend->Renderer(), app->signals, app->clock);
    // The page's safe-area insets are kept out of the canvas by its box (index.html).
    Refit(running);
    app->runner->SetWindowHandler([&running] { Refit(running); });
    AppContext context{app->world, app->signals, app->clock, app->backend->Renderer(), app->options};
    if (start) {
        start(context);
    }
    theApp = app.release();
    // The page delivers fingers itself (zs_touch): SDL's own placed them wrongly in a phone's
    // viewport.
    for (auto* setter : {&emscripten_set_touchstart_callback_on_thread, &emscripten_set_touchmove_callback_on_thread,
                         &emscripten_set_touchend_callback_on_thread, &emscripten_set_touchcancel_callback_on_thread}) {
        setter("#canvas", nullptr, 0, nullptr, EM_CALLBACK_THREAD_CONTEXT_CALLING_THREAD);
    }
    emscripten_set_beforeunload_callback(nullptr, nullptr);
    SDL_AddEventWatch(&OnEvent, theApp);
    zs_install_page_hooks();
    theApp->looping = true;
    theApp->animating = true;
    // Never returns: the browser calls the loop from here on.
    emscripten_set_main_loop_arg(&AnimationFrame, theApp, 0, 1);
    return 0;
}

}  // namespace zs::platform::launch

extern "C" {

EMSCRIPTEN_KEEPALIVE void zs_page_hidden(int hidden)
{
    using namespace zs::platform::launch;
    if (theApp == nullptr) {
        return;
    }
    // Hidden is the last moment a phone's browser surely runs the page: the game saves on pause.
    if (hidden != 0) {
        theApp->runner->Apply(zs::platform::frame::LifecycleEvent::FocusLost);
        theApp->runner->Apply(zs::platform::frame::LifecycleEvent::Paused);
    } else {
        theApp->runner->Apply(zs::platform::frame::LifecycleEvent::Resumed);
        theApp->runner->Apply(zs::platform::frame::LifecycleEvent::FocusGained);
        Animate(*theApp);
    }
}

// The viewport changed (a turned phone, a resized window): the canvas follows in device pixels.
EMSCRIPTEN_KEEPALIVE void zs_viewport_changed()
{
    using namespace zs::platform::launch;
    if (theApp != nullptr) {
        int width = 0;
        int height = 0;
        DeviceSize(width, height);
        SDL_SetWindowSize(theApp->backend->Window(), width, height);
        Animate(*theApp);
    }
}

// For the browser tests only: the centre of the active element at `path` in canvas pixels,
// "x y", or an empty text when there is none (the scripts' lookup, element_lookup.hpp).
EMSCRIPTEN_KEEPALIVE const char* zs_test_point(const char* path)
{
    using namespace zs::platform::launch;
    static std::string answer;
    answer.clear();
    if (theApp == nullptr) {
        return answer.c_str();
    }
    const zs::platform::Element* element = zs::platform::headless::FindElement(theApp->world.Root(), path);
    if (element != nullptr && element->ActiveInHierarchy()) {
        const zs::platform::RectTransform& rect = element->Rect();
        const zs::platform::Vec2 point = rect.LocalToScreen(rect.LocalRect().Center());
        answer = std::to_string(theApp->letterbox.area.x + point.x) + " " +
                 std::to_string(theApp->letterbox.area.y + point.y);
    }
    return answer.c_str();
}

// For the browser tests only: the first text at or below the active element at `path`, or an
// empty text.
EMSCRIPTEN_KEEPALIVE const char* zs_test_text(const char* path)
{
    using namespace zs::platform::launch;
    static std::string answer;
    answer.clear();
    const zs::platform::Element* element = theApp != nullptr
                                               ? zs::platform::headless::FindElement(theApp->world.Root(), path)
                                               : nullptr;
    if (element != nullptr && element->ActiveInHierarchy()) {
        if (const zs::platform::Text* text = zs::platform::headless::TextOf(*element)) {
            answer = text->Content();
        }
    }
    return answer.c_str();
}

// A finger of the page: phase 0 down, 1 moved, 2 up; x and y from 0 to 1 across the canvas.
// Handed to the translator at once: through SDL's queue, its renderer would first re-measure the
// finger against the drawing area's viewport, which the letterbox then subtracts a second time.
EMSCRIPTEN_KEEPALIVE void zs_touch(int phase, int finger, float x, float y)
{
    using namespace zs::platform::launch;
    if (theApp == nullptr) {
        return;
    }
    SDL_Event event{};
    event.type = phase == 0 ? SDL_FINGERDOWN : (phase == 1 ? SDL_FINGERMOTION : SDL_FINGERUP);
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1.0F;
    for (const zs::platform::frame::AppInput& input : theApp->translator.Translate(event)) {
        theApp->runner->Apply(input);
    }
    Animate(*theApp);
}

EMSCRIPTEN_KEEPALIVE void zs_back()
{
    using namespace zs::platform::launch;
    if (theApp != nullptr) {
        theApp->runner->Apply(zs::platform::frame::BackInput{});
        Animate(*theApp);
    }
}

}  // extern "C"
