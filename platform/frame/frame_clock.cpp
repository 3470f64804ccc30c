// Frame deltas from a time source: a planned sleep counts whole, an unplanned stall at most a quarter second.
#include "platform/frame/frame_clock.hpp"

#include <algorithm>
#include <chrono>

namespace zs::platform::frame {

double SteadyTimeSource::Now() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// last_ copies start_, which relies on start_ being declared first in the class.
FrameClock::FrameClock(const TimeSource& source) : source_(source), start_(source.Now()), last_(start_) {}

FrameDeltas FrameClock::Tick()
{
    const double now = source_.Now();
    const double elapsed = std::max(now - last_, 0.0);
    last_ = now;
    FrameDeltas d;
    // After AllowSleep(1.0) the cap is 1.25 s: 1.1 s elapsed counts whole, 30 s counts as 1.25.
    // The allowance serves one Tick only.
    const double cap = sleepAllowance_ + static_cast<double>(kMaxFrameSeconds);
    sleepAllowance_ = 0.0;
    d.unscaledDeltaTime = static_cast<float>(std::min(elapsed, cap));
    d.deltaTime = d.unscaledDeltaTime * timeScale_;
    d.realtimeSinceStartup = now - start_;
    return d;
}

void FrameClock::SkipElapsed()
{
    // start_ stays put, so the skipped time still shows in the real time since start-up.
    last_ = source_.Now();
    sleepAllowance_ = 0.0;
}

void FrameClock::SetTimeScale(float scale) { timeScale_ = std::max(scale, 0.0F); }

double FrameClock::RealtimeSinceStartup() const { return source_.Now() - start_; }

// The lower bound of 1 keeps FrameInterval from dividing by zero.
void FrameClock::SetTargetFrameRate(int fps) { targetFps_ = std::clamp(fps, 1, 1000); }

}  // namespace zs::platform::frame
