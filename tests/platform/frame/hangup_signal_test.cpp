// SIGHUP: a quit taken once by the frame loops, and a wake for a loop asleep in SDL's event wait.
#include "platform/frame/hangup_signal.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

namespace zs::platform::frame {
namespace {

TEST(HangupSignalTest, AHangUpEndsAnEventWaitAtOnceAndIsTakenOnce)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    CatchHangup();
    ASSERT_NE(HangupWakeEvent(), 0u);
    (void)TakeHangup();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ASSERT_EQ(::raise(SIGHUP), 0);
    SDL_Event event{};
    // Far longer than any wake of the loop: a wait the hang-up does not end fails here.
    ASSERT_EQ(SDL_WaitEventTimeout(&event, 30000), 1) << "the hang-up left the wait asleep";
    EXPECT_EQ(event.type, HangupWakeEvent());
    EXPECT_TRUE(TakeHangup());
    EXPECT_FALSE(TakeHangup()) << "one hang-up, one quit";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace zs::platform::frame
