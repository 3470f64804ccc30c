// The clock of the frame loop: game and unscaled delta per frame, real time since start-up.
//
// Index
//   kTargetFrameRate     frames per second the loop aims at (60)
//   kMaxFrameSeconds     the most an unplanned stall may count (0.25 s): a stalled or suspended
//                        process does not throw animations, timers and the play clock forward.
//                        A frame after a planned sleep counts the sleep and at most this much
//                        beyond it, so a laptop suspended while the game idles adds at most the
//                        idle wake (1 s) and a quarter second to a game's time.
//   TimeSource           seconds on a monotonic clock
//   SteadyTimeSource     the real clock
//   ManualTimeSource     a clock that moves only when told (headless runs, tests)
//   FrameDeltas          what one Tick measured
//   FrameClock           Tick, time scale, real time since start-up, target frame interval
#pragma once

namespace zs::platform::frame {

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
    float unscaledDeltaTime = 0.0F;  // real seconds of this frame, capped (see kMaxFrameSeconds)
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
    // count that long and kMaxFrameSeconds more, so the sleep and a late wake-up on a busy
    // machine lose no play time; only what lies beyond is a stall and is not counted.
    void AllowSleep(double seconds) { sleepAllowance_ = seconds; }
    // The time since the last Tick was not the game's (the window was minimised): the next Tick
    // measures from now, and a sleep planned before is forgotten.
    void SkipElapsed();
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

}  // namespace zs::platform::frame
