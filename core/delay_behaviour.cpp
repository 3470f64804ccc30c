// DelayBehaviour: delayed calls on the component's pending waits.
#include "core/delay_behaviour.hpp"

#include <memory>
#include <utility>

namespace GameFrame::Base {

void DelayBehaviour::DelayDo(zs::platform::WaitFor instruction, Action action)
{
    // An absent action still waits, so the pending count tells the truth about what is queued.
    Schedule(std::move(instruction), action ? std::move(action) : Action([] {}));
}

void DelayBehaviour::DelayDo(Action action)
{
    DelayDo(waitForEnd, std::move(action));
}

void DelayBehaviour::LoopDelayDo(zs::platform::WaitFor instruction, Action action)
{
    Schedule(instruction, [this, instruction, action = std::move(action)] {
        if (action) {
            action();
        }
        // The action may have deactivated the element; then this pass ends the loop.
        if (GetElement().ActiveInHierarchy() && !IsDestroyed()) {
            LoopDelayDo(instruction, action);
        }
    });
}

}  // namespace GameFrame::Base
