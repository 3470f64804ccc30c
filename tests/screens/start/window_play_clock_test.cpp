// The play clock in the real window, left alone: the loop sleeps between the clock's ticks, and the
// game's time must still follow the wall clock. Headless runs simulate their waits, so only a real
// window (on a private Xvfb) shows this.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/frame/frame_clock.hpp"
#include "platform/launch/app_runner.hpp"
#include "platform/store/memory_store.hpp"
#include "platform/view/component.hpp"
#include "platform/view/wait.hpp"
#include "platform/view/world.hpp"
#include "platform/window/window_loop.hpp"
#include "records/play/play_data.hpp"
#include "records/root/game_data.hpp"
#include "screens/start/game_session.hpp"
#include "tests/platform/support/private_display.hpp"
#include "tests/platform/support/temp_folder.hpp"
#include "tests/screens/support/game_run.hpp"

// SDL's X11 video asks D-Bus for input methods and the screen saver; libdbus keeps a buffer of
// that for the life of the process, which the leak checker of the sanitizer build would report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace Zelto::Sudoku {
namespace {

namespace zp = zs::platform;
namespace frame = zs::platform::frame;
namespace launch = zs::platform::launch;
namespace options = zs::platform::options;
namespace window = zs::platform::window;
using Wall = std::chrono::steady_clock;

constexpr const char* kPuzzle = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
constexpr double kSpanSeconds = 4.0;
// A frame later than the longest idle sleep and the stall allowance is a stall the clock leaves
// out on purpose (a loaded machine that did not run the process); the span is measured again.
constexpr double kStallSeconds = window::kIdleWakeMs / 1000.0 + frame::kMaxFrameSeconds;
constexpr int kTries = 3;
// Longer than any frame at full rate: the loop slept in between.
constexpr double kSleptSeconds = 0.2;
constexpr double kGiveUpSeconds = 60.0;

struct Span {
    double wall = 0.0;
    double play = 0.0;
    int frames = 0;
};

// What the watch saw; it outlives the run's World.
struct Watched {
    Span span;
    bool done = false;
    int stalls = 0;
};

// Reads the game's time and the wall clock at the end of the same frame, from the first frame of play after
// the loop first slept (the game's opening runs at full rate) until a span of wall time without a
// stall has passed, then quits the run.
class ClockWatch final : public zp::Component {
public:
    void Watch(frame::LifecycleSignals& signals, Watched& into)
    {
        signals_ = &signals;
        into_ = &into;
    }

    // At the end of the frame, after the play screen has counted it.
    void Update(float /*deltaTime*/) override
    {
        Schedule(zp::WaitFor::EndOfFrame(), [this] { Look(); });
    }

private:
    void Look()
    {
        const Wall::time_point now = Wall::now();
        if (started_ == Wall::time_point{}) {
            started_ = now;
        }
        const PlayData& game = PlayData::Instance();
        const bool slept = previous_ != Wall::time_point{} && Seconds(now - previous_) > kSleptSeconds;
        const bool playing = game.gameState == GameState::Playing;
        previous_ = now;
        // A long frame between two frames of play is the loop's sleep; the first frame of play
        // may follow a slow frame of the opening instead.
        settled_ = settled_ || (slept && playing && wasPlaying_);
        wasPlaying_ = playing;
        if (!into_->done && settled_ && playing) {
            Sample(now, game.trick);
        }
        if (into_->done || Seconds(now - started_) > kGiveUpSeconds) {
            signals_->Emit(frame::LifecycleEvent::QuitRequested);
        }
    }

    static double Seconds(Wall::duration d) { return std::chrono::duration<double>(d).count(); }

    void Sample(Wall::time_point now, float trick)
    {
        Watched& w = *into_;
        if (!measuring_ || Seconds(now - last_) > kStallSeconds) {
            if (measuring_ && ++w.stalls >= kTries) {
                w.done = true;
                return;
            }
            measuring_ = true;
            from_ = now;
            fromTrick_ = trick;
            w.span = {};
        }
        last_ = now;
        w.span = {Seconds(now - from_), static_cast<double>(trick) - fromTrick_, w.span.frames + 1};
        w.done = w.span.wall >= kSpanSeconds;
    }

    frame::LifecycleSignals* signals_ = nullptr;
    Watched* into_ = nullptr;
    Wall::time_point started_{};
    Wall::time_point previous_{};
    bool settled_ = false;
    bool wasPlaying_ = false;
    Wall::time_point from_{};
    Wall::time_point last_{};
    double fromTrick_ = 0.0;
    bool measuring_ = false;
};

TEST(WindowPlayClockTest, AGameLeftAloneInTheWindowCountsTheWallTime)
{
    zp::testing::PrivateDisplay display;
    ASSERT_TRUE(display.Ok()) << "Xvfb did not start (tools/setup/debian-packages.txt lists it)";
    zp::testing::TempFolder data;
    ::setenv("XDG_DATA_HOME", data.Path().c_str(), 1);  // the window's place is kept there
    zp::store::MemoryStore store;
    ASSERT_TRUE(store.Set(GameData::DataKey(), testing::kReturningPlayer));

    GameSession::Setup setup;
    setup.folders = {data.Path(), std::filesystem::path(ZS_BINARY_DIR) / "StreamingAssets",
                     std::filesystem::path(ZS_BINARY_DIR) / "builtin"};
    setup.store = &store;
    setup.crossPromotion = false;
    GameSession session(std::move(setup));
    options::Options options;
    options.size = {540, 960};
    options.fontDir = std::filesystem::path(ZS_BINARY_DIR) / "builtin" / "Fonts";
    options.puzzle = kPuzzle;  // a returning player without a game: the puzzle is played at once

    Watched watched;
    const int code = launch::RunApp(options, [&](launch::AppContext& context) {
        session.Start(context);
        context.world.CreateElement("ClockWatch").AddComponent<ClockWatch>().Watch(context.signals, watched);
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(watched.done) << "the game was not played within " << kGiveUpSeconds << " s";
    ASSERT_LT(watched.stalls, kTries) << "every span held a stall: the machine is too busy to measure";
    const Span span = watched.span;
    // The loop must have slept between the clock's ticks, or this run shows nothing of the idle clock.
    ASSERT_LE(span.frames, static_cast<int>(3 * kSpanSeconds)) << "the window never went idle";
    // Both values are read in the same frames: they differ only by the moments between the frame
    // clock's tick and this component's update, a few milliseconds at each end of the span. The
    // design's budget is 1 % of the time played.
    std::printf("played %.3f s in %.3f s of wall time, %d frames, %d spans dropped for a stall\n", span.play, span.wall,
                span.frames, watched.stalls);
    EXPECT_NEAR(span.play, span.wall, 0.01 * span.wall + 0.02)
        << "played " << span.play << " s in " << span.wall << " s of wall time, " << span.frames << " frames";
}

}  // namespace
}  // namespace Zelto::Sudoku
