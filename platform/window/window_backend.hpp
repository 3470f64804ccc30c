// The desktop window: a resizable portrait window, its SDL renderer and the 9:16 letterbox.
//
// Implements: a window at its kept place, else of 540x960 points shrunk to fit the work area
// (9:16, centred), resizable, sharp on HiDPI (drawn at the
// output's pixel size), the drawing area letterboxed to 9:16 with bars; events read with a
// timeout so that an idle game sleeps. Lacks: fullscreen switching, multiple windows.
//
// Index
//   WindowConfig            size, title, fonts
//   WindowBackend::Open     the window, or an error that says why (no display: use --headless)
//   WindowBackend::Renderer the Renderer of the window
//   WindowBackend::Refit    re-fits the letterbox after a resize; returns the new fit
//   WindowBackend::WaitEvent / PollEvent   the SDL event queue
#pragma once

#include "platform/core/result.hpp"
#include "platform/frame/letterbox.hpp"
#include "platform/frame/sdl_session.hpp"
#include "platform/options/options.hpp"
#include "platform/render/font_files.hpp"
#include "platform/render/sdl_renderer.hpp"
#include "platform/window/window_place.hpp"

#include <memory>
#include <optional>
#include <string>

namespace zs::platform::window {

inline constexpr int kDefaultWindowWidth = 540;
inline constexpr int kDefaultWindowHeight = 960;

struct WindowConfig {
    int width = kDefaultWindowWidth;  // points
    int height = kDefaultWindowHeight;
    std::string title = "Zelto Sudoku";
    render::FontFiles fonts;
    options::RendererPath renderer = options::RendererPath::Auto;
    bool sizeAsked = false;           // --size: exactly that size, centred, nothing kept used
    std::optional<WindowPlace> kept;  // the place of the last run
};

class WindowBackend {
public:
    static Result<std::unique_ptr<WindowBackend>> Open(const WindowConfig& config);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    render::SdlRenderer& Renderer() { return *renderer_; }
    frame::Letterbox Refit();
    bool WaitEvent(SDL_Event& event, int timeoutMs) { return SDL_WaitEventTimeout(&event, timeoutMs) != 0; }
    bool PollEvent(SDL_Event& event) { return SDL_PollEvent(&event) != 0; }
    SDL_Window* Window() const { return window_; }

private:
    WindowBackend() = default;

    std::unique_ptr<frame::SdlSession> session_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<render::SdlRenderer> renderer_;
};

}  // namespace zs::platform::window
