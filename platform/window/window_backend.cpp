// Opening the window and its renderer, and fitting the 9:16 drawing area into it.
#include "platform/window/window_backend.hpp"

#include "platform/log.hpp"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace zs::platform::window {
namespace {

// With no display SDL falls back to drivers that show nothing; a window nobody can see is an
// error unless that driver was asked for by name.
Status CheckVisibleDriver()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool invisible = driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
                           std::strcmp(driver, "dummy") == 0;
    if (invisible && (asked == nullptr || driver == nullptr || std::strcmp(asked, driver) != 0)) {
        return Fail(Errc::Unavailable, "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY); "
                                       "run with --headless to play without a window");
    }
    return {};
}

// A render node stands for a graphics device with a driver; without one OpenGL would be emulated on
// the processor (more memory and threads than our own software drawing, for no gain).
bool HasRenderNode()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) {
            return true;
        }
    }
    return false;
}

bool UsesGpu(options::RendererPath path)
{
    switch (path) {
    case options::RendererPath::Gpu: return true;
    case options::RendererPath::Software: return false;
    case options::RendererPath::Auto: break;
    }
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    // A phone has a GPU; a browser draws through WebGL, and copying a software picture of the
    // whole canvas to the page each frame cost more than the drawing itself.
    return true;
#else
    return HasRenderNode();
#endif
}

// The usable part (without panels) of the display holding the kept place's centre, else the first.
frame::PixelArea WorkArea(const std::optional<WindowPlace>& kept)
{
    SDL_Rect first{0, 0, kDefaultWindowWidth, kDefaultWindowHeight};
    const int displays = SDL_GetNumVideoDisplays();
    for (int d = 0; d < displays; ++d) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(d, &area) != 0) {
            continue;
        }
        if (d == 0) {
            first = area;
        }
        const SDL_Point centre{kept ? kept->x + kept->w / 2 : 0, kept ? kept->y + kept->h / 2 : 0};
        if (kept && SDL_PointInRect(&centre, &area) == SDL_TRUE) {
            return {area.x, area.y, area.w, area.h};
        }
    }
    return {first.x, first.y, first.w, first.h};
}

// A browser presents on its own animation frames; asking for vsync there would retime a main loop
// that does not exist yet.
#if defined(__EMSCRIPTEN__)
constexpr Uint32 kPresentPaced = 0;
#else
constexpr Uint32 kPresentPaced = SDL_RENDERER_PRESENTVSYNC;
#endif

WindowPlace PlaceFor(const WindowConfig& config, const frame::PixelArea& work, const FrameExtents& extents)
{
    if (config.sizeAsked) {
        return CentredPlace(work, config.width, config.height, extents);
    }
    return PlaceWindow(work, config.kept, config.width, config.height, extents);
}

// The frame the window manager put around the mapped window; none without one (or on a desktop
// that does not say).
FrameExtents FrameOf(SDL_Window* window)
{
    // The window manager says what it drew around the window in answer to its mapping.
    SDL_PumpEvents();
    FrameExtents extents;
    if (SDL_GetWindowBordersSize(window, &extents.top, &extents.left, &extents.bottom, &extents.right) != 0) {
        return {};
    }
    return extents;
}

// A window manager puts the frame where the window was asked to open, so the inside would land
// lower and further right by the frame's size (a kept place drifting on every run) and the frame
// may reach past the work area. Once the frame is known the window goes where it belongs.
void PlaceInsideFrame(SDL_Window* window, const WindowConfig& config, const frame::PixelArea& work)
{
    const FrameExtents extents = FrameOf(window);
    const WindowPlace place = PlaceFor(config, work, extents);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != place.w || h != place.h) {
        SDL_SetWindowSize(window, place.w, place.h);
    }
    SDL_SetWindowPosition(window, place.x, place.y);
}

}  // namespace

Result<std::unique_ptr<WindowBackend>> WindowBackend::Open(const WindowConfig& config)
{
    // The phone's back button arrives as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    auto session = frame::SdlSession::Start(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!session) {
        return Fail(Errc::Unavailable, "cannot open a window (" + session.GetError().message +
                                           "); without a display, run with --headless");
    }
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->session_ = std::move(session).Value();
    if (const Status shown = CheckVisibleDriver(); !shown) {
        return shown.GetError();
    }
    const bool gpu = UsesGpu(config.renderer);
    // Created once with the flags its renderer needs: a window made without them is destroyed and
    // made again by SDL when the renderer is attached (a second window mapped, a flash).
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (gpu) {
        flags |= SDL_WINDOW_OPENGL;
    } else {
        // The software renderer draws into the window's own framebuffer (shared memory with the X
        // server); without this SDL backs that framebuffer with a GL texture and loads a GL driver.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const frame::PixelArea work = WorkArea(config.kept);
    const WindowPlace place = PlaceFor(config, work, {});
    // Hidden until its renderer is ready; where it truly belongs is known only once it shows, with its frame.
    backend->window_ = SDL_CreateWindow(config.title.c_str(), place.x, place.y, place.w, place.h,
                                        flags | SDL_WINDOW_HIDDEN);
    if (backend->window_ == nullptr) {
        return Fail(Errc::Unavailable, std::string("cannot open a window (") + SDL_GetError() +
                                           "); without a display, run with --headless");
    }
    SDL_SetWindowMinimumSize(backend->window_, kSmallestWindowWidth, kSmallestWindowHeight);
    if (gpu) {
        backend->sdl_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED | kPresentPaced);
        if (backend->sdl_ == nullptr) {
            log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "): drawing in software");
        }
    }
    if (backend->sdl_ == nullptr) {
        backend->sdl_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (backend->sdl_ == nullptr) {
        return Fail(Errc::Unavailable, std::string("cannot draw in the window: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(backend->sdl_, &info) == 0) {
        log::Info(std::string("drawing with the ") + (info.name != nullptr ? info.name : "?") + " renderer");
    }
    std::string fontError;
    backend->renderer_ = render::SdlRenderer::Create(backend->sdl_, config.fonts, fontError);
    if (!fontError.empty()) {
        log::Error("text will not be drawn: " + fontError);
    }
    for (const std::string& warning : backend->renderer_->FontWarnings()) {
        log::Warning(warning);
    }
    if (std::string_view(info.name != nullptr ? info.name : "") == "software") {
        // The software renderer draws into the window's own surface, which keeps its pixels.
        backend->renderer_->SetKeepsPixels(true);
        backend->renderer_->SetPartialPresent(backend->window_);
        backend->renderer_->SetPixelSurface([window = backend->window_] { return SDL_GetWindowSurface(window); });
    }
    SDL_ShowWindow(backend->window_);
    PlaceInsideFrame(backend->window_, config, work);
    backend->Refit();
    return backend;
}

WindowBackend::~WindowBackend()
{
    renderer_.reset();
    if (sdl_ != nullptr) {
        SDL_DestroyRenderer(sdl_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

frame::Letterbox WindowBackend::Refit()
{
    int pw = 0;
    int ph = 0;
    int ww = 0;
    int wh = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    const frame::Letterbox box = frame::Letterbox::Fit(pw, ph, ww, wh);
    renderer_->SetDrawArea({box.area.x, box.area.y, box.area.w, box.area.h});
    return box;
}

}  // namespace zs::platform::window
