// The clock of the frame loop: game and unscaled delta per frame, real time since start-up.
//
// Index
//   kTargetFrameRate     frames per second the loop aims at (60)
//   kMaxFrameSeconds     the most one frame may count (0.25 s): a stall or a suspended process
//                        does not throw animations and timers forward
//   TimeSource           seconds on a monotonic clock
//   SteadyTimeSource     the real clock
//   ManualTimeSource     a clock that moves only when told (headless runs, tests)
//   FrameDeltas          what one Tick measured
//   FrameClock           Tick, time scale, real time since start-up, target frame interval
#pragma once

namespace zs::platform::app {

inline constexpr int kTargetFrameRate = 60;
inline constexpr float kMaxFrameSeconds = 0.25F;

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual double Now() const = 0;
};

class SteadyTimeSource final : public TimeSource {
public:
    double Now() const override;
};

class ManualTimeSource final : public TimeSource {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds > 0.0 ? seconds : 0.0; }

private:
    double now_ = 0.0;
};

struct FrameDeltas {
    float deltaTime = 0.0F;          // game seconds: unscaled x time scale
    float unscaledDeltaTime = 0.0F;  // real seconds of this frame, capped at kMaxFrameSeconds
    double realtimeSinceStartup = 0.0;
};

class FrameClock {
public:
    // The clock starts at source.Now(); the first Tick measures from there.
    explicit FrameClock(const TimeSource& source);
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    FrameDeltas Tick();
    // The loop is about to sleep up to `seconds` on purpose (nothing moves): the next Tick may
    // count that long, so the sleep loses no play time; only an unplanned stall is capped.
    void AllowSleep(double seconds) { sleepAllowance_ = seconds; }
    // 1 is real speed, 0 stops the game clock (unscaled time goes on). Negative counts as 0.
    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale_; }
    // Real seconds since the clock started, not capped.
    double RealtimeSinceStartup() const;
    void SetTargetFrameRate(int fps);
    int TargetFrameRate() const { return targetFps_; }
    double FrameInterval() const { return 1.0 / static_cast<double>(targetFps_); }

private:
    const TimeSource& source_;
    double start_;
    double last_;
    float timeScale_ = 1.0F;
    double sleepAllowance_ = 0.0;
    int targetFps_ = kTargetFrameRate;
};

} // namespace zs::platform::app
