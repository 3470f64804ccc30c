// Program: pause, focus and quit turned into the game's hooks, with the reminder scheduling guarded.
#include "core/program.hpp"

#include <utility>

#include "core/services_seam.hpp"

namespace GameFrame::Base {

// The clock is set in the initializer list because the body already calls Now(). Stamping
// _LeaveTime here gives the first focus a real span, counted from construction.
Program::Program() : now_([] { return std::chrono::system_clock::now(); }) { _LeaveTime = Now(); }

void Program::SetClock(NowSource now) { now_ = std::move(now); }

void Program::Init()
{
    DelayBehaviour::Init();
    OnAppStart();
}

void Program::OnApplicationFocus(bool focus)
{
    if (focus) {
        OnAppActive(Now() - _LeaveTime);
    } else if (has_Init) {
        Common::ServicesSeam::SendLocationNotification();
    }
}

void Program::OnApplicationPause(bool pause)
{
    if (pause == isPause) {
        return;
    }
    isPause = pause;
    if (pause) {
        OnAppResume();
        if (has_Init) {
            Common::ServicesSeam::SendLocationNotification();
        }
    }
    // Reached when pausing and when resuming, but not on a repeated signal, so _LeaveTime holds
    // the last change of pause state. Losing focus does not move it.
    _LeaveTime = Now();
}

void Program::OnApplicationQuit()
{
    if (has_Init) {
        Common::ServicesSeam::SendLocationNotification();
    }
    OnAppExit();
}

}  // namespace GameFrame::Base
