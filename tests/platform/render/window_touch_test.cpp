// A finger on a touchscreen lands where it touched the board, in a window with letterbox bars.
#include "platform/frame/event_translator.hpp"
#include "platform/frame/letterbox.hpp"
#include "platform/render/sdl_renderer.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <variant>

namespace zs::platform::frame {
namespace {

// Holds SDL's video subsystem for the length of a test, using the dummy driver so that no display
// is needed. The hint has to be set before the subsystem starts, because the driver is picked at
// that moment. A constructor cannot carry an ASSERT, so the result is left in ok for the test to
// check.
struct SdlVideo {
    SdlVideo()
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    bool ok = false;
};

TEST(WindowTouchTest, AFingerInALetterboxedWindowIsMeasuredOnTheBoardOnce)
{
    SdlVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    // Wider than 9:16 (bars left and right), then taller (bars above and below).
    for (const auto& [w, h] : {std::pair{900, 800}, std::pair{400, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SDL_Window* window = SDL_CreateWindow("touch", 0, 0, w, h, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        std::string fontError;
        auto renderer = render::SdlRenderer::Create(sdl, {}, fontError);
        ASSERT_NE(renderer, nullptr);
        const Letterbox box = Letterbox::Fit(w, h, w, h);
        renderer->SetDrawArea({box.area.x, box.area.y, box.area.w, box.area.h});
        renderer->BeginFrame({1, 1, 1, 1});
        renderer->EndFrame();

        // A quarter of the way into the board from its top left corner, as fractions of the window.
        const Vec2 expected{box.area.w / 4.0F, box.area.h / 4.0F};
        SDL_Event down{};
        down.type = SDL_FINGERDOWN;
        down.tfinger.touchId = 1;
        down.tfinger.fingerId = 7;
        // SDL reports finger positions as fractions of the window, so the bar is added before
        // dividing. In the 900x800 window a 9:16 board of full height is 450 wide with bars of
        // 225: the finger is at (225 + 112.5) / 900 = 0.375.
        down.tfinger.x = (box.area.x + expected.x) / static_cast<float>(w);
        down.tfinger.y = (box.area.y + expected.y) / static_cast<float>(h);
        // Creating the window may have queued events of its own; they are dropped so that the
        // finger is not stuck behind them.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The event goes through SDL's queue instead of straight to the translator, because SDL
        // runs its event watchers on pushed events, and a renderer's watcher may rescale touches
        // there.
        ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
        SDL_Event arrived{};
        // Skips unrelated events. If the queue runs dry the loop ends too, and the type check
        // after it fails the test.
        while (SDL_PollEvent(&arrived) == 1 && arrived.type != SDL_FINGERDOWN) {}
        ASSERT_EQ(arrived.type, SDL_FINGERDOWN);

        EventTranslator translator;
        translator.SetLetterbox(box);
        const std::vector<AppInput> inputs = translator.Translate(arrived);
        ASSERT_EQ(inputs.size(), 1U);
        const auto* finger = std::get_if<PointerInput>(&inputs.front());
        ASSERT_NE(finger, nullptr);
        // The expected position is measured from the board's corner, without the bar. Removing the
        // bar twice, or not at all, would miss by far more than the one pixel left for rounding.
        EXPECT_NEAR(finger->position.x, expected.x, 1.0F);
        EXPECT_NEAR(finger->position.y, expected.y, 1.0F);

        // Teardown runs against the order of creation: the wrapper goes before the SDL renderer it
        // was given, and that before its window.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
}

}  // namespace
}  // namespace zs::platform::frame
