// Program: the application component's lifecycle bookkeeping, and the four hooks a game fills.
//
//   Program                 - a DelayBehaviour living for the whole run
//     Init                  - DelayBehaviour's set-up, then OnAppStart
//     OnAppStart            - start-up (the game's sequence)
//     OnAppResume           - the application entered the paused state (the game saves)
//     OnAppActive(elapsed)  - focus came back, `elapsed` after _LeaveTime
//     OnAppExit             - the application quits (the game saves)
//     SetClock              - where "now" comes from (tests); the system clock by default
//     isPause, _LeaveTime, has_Init - the bookkeeping fields
//
// Signals: a pause equal to isPause does nothing; a pause runs OnAppResume, then schedules the
// reminders once has_Init is true; focus lost and quit schedule them only once has_Init is true.
#pragma once

#include <chrono>
#include <functional>

#include "core/delay_behaviour.hpp"

namespace GameFrame::Base {

class Program : public DelayBehaviour {
public:
    using LocalTime = std::chrono::system_clock::time_point;
    using TimeSpan = std::chrono::system_clock::duration;
    using NowSource = std::function<LocalTime()>;

    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void SetClock(NowSource now);

    bool isPause = false;
    LocalTime _LeaveTime;
    bool has_Init = false;

protected:
    void Init() override;
    virtual void OnAppStart() {}
    virtual void OnAppResume() {}
    virtual void OnAppActive(TimeSpan timeSpan) { (void)timeSpan; }
    virtual void OnAppExit() {}

    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    LocalTime Now() const { return now_(); }

private:
    NowSource now_;
};

}  // namespace GameFrame::Base
