// The window under a real window manager (openbox on a private Xvfb of 1280 x 1024): the frame's
// title bar and edges are counted when the window is fitted to the screen, and a kept place comes
// back exactly, run after run and after a resize. Only a window manager draws frames, so headless
// runs and a bare X server cannot show either.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/window/window_backend.hpp"
#include "platform/window/window_memory.hpp"
#include "tests/platform/support/private_display.hpp"
#include "tests/platform/support/temp_folder.hpp"

// SDL's X11 video asks D-Bus for input methods and the screen saver; libdbus keeps a buffer of
// that for the life of the process, which the leak checker of the sanitizer build would report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace zs::platform::window {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

struct Seen {
    WindowPlace place;
    FrameExtents frame;
};

// Lets the window manager's answers arrive until the window stands at `expected` (or a while has
// passed), then says where it stands and what frame it has.
Seen Settle(SDL_Window* window, const std::optional<WindowPlace>& expected)
{
    Seen seen;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    do {
        SDL_PumpEvents();
        SDL_GetWindowPosition(window, &seen.place.x, &seen.place.y);
        SDL_GetWindowSize(window, &seen.place.w, &seen.place.h);
        if (expected && seen.place == *expected) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < giveUp);
    SDL_GetWindowBordersSize(window, &seen.frame.top, &seen.frame.left, &seen.frame.bottom, &seen.frame.right);
    return seen;
}

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WindowFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.Ok()) << "Xvfb did not start (tools/setup/debian-packages.txt lists it)";
        ASSERT_TRUE(display.StartWindowManager()) << "openbox did not start (tools/setup/debian-packages.txt lists it)";
    }

    // Opens the window as a run of the game does (at the kept place, if any), lets `whileOpen` act
    // on it, and keeps its place at the end as a quit does.
    Seen Run(const std::function<void(SDL_Window*)>& whileOpen = {})
    {
        WindowConfig config;
        config.renderer = options::RendererPath::Software;
        config.kept = ReadKeptPlace(placeFile);
        auto opened = WindowBackend::Open(config);
        EXPECT_TRUE(opened) << (opened ? "" : opened.GetError().message);
        if (!opened) {
            return {};
        }
        SDL_Window* window = opened.Value()->Window();
        Seen seen = Settle(window, config.kept);
        if (whileOpen) {
            whileOpen(window);
            seen = Settle(window, std::nullopt);
        }
        KeepPlace(window, placeFile);
        return seen;
    }

    testing::PrivateDisplay display{"1280x1024x24"};
    testing::TempFolder data;
    std::filesystem::path placeFile = data / kWindowPlaceFile;
};

TEST_F(WindowFrameTest, TheFirstWindowFitsTheScreenWithItsFrame)
{
    const Seen seen = Run();
    ASSERT_GT(seen.frame.top, 0) << "the window manager drew no title bar";
    EXPECT_EQ(seen.place.w, 540);
    EXPECT_EQ(seen.place.h, 960);
    EXPECT_GE(seen.place.x - seen.frame.left, 0);
    EXPECT_GE(seen.place.y - seen.frame.top, 0) << "the title bar is above the screen";
    EXPECT_LE(seen.place.x + seen.place.w + seen.frame.right, kScreenWidth);
    EXPECT_LE(seen.place.y + seen.place.h + seen.frame.bottom, kScreenHeight) << "the bottom is below the screen";
}

TEST_F(WindowFrameTest, AKeptPlaceComesBackExactlyRunAfterRunAndAfterAResize)
{
    Run();
    const std::string first = Read(placeFile);
    for (int run = 1; run <= 3; ++run) {
        Run();
        EXPECT_EQ(Read(placeFile), first) << "after restart " << run;
    }

    // The player makes the window smaller and moves it up (where the screen's bottom no longer
    // holds it in place), then quits.
    Run([](SDL_Window* window) {
        SDL_SetWindowSize(window, 360, 640);
        SDL_SetWindowPosition(window, 300, 100);
    });
    const std::string resized = Read(placeFile);
    EXPECT_EQ(resized, FormatWindowPlace({300, 100, 360, 640}));
    for (int run = 1; run <= 2; ++run) {
        const Seen seen = Run();
        EXPECT_EQ(FormatWindowPlace(seen.place), resized) << "after restart " << run;
        EXPECT_EQ(Read(placeFile), resized) << "after restart " << run;
    }
}

}  // namespace
}  // namespace zs::platform::window
