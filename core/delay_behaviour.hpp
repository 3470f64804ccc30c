// DelayBehaviour: base of the framework's components, with calls that run after a wait.
//
//   DelayBehaviour               - a Component whose Start runs Init
//     Init                       - set-up of subclasses (override and call the base first)
//     DelayDo(instruction, action) - run action once the wait ends
//     DelayDo(action)            - run action at the end of the current frame
//     LoopDelayDo(instruction, action) - forever: wait, run
//     StartWebCall               - a routine (not started) that sends a GET and calls back with the answer;
//                                  a failure is logged and reported after kWebRetryDelay seconds
//     waitForEnd                 - the end-of-frame wait that DelayDo(action) uses
//
// A delayed call runs only while the element is active in the hierarchy; deactivating or
// destroying the element drops every pending call of the component. There is no cancel.
#pragma once

#include <functional>

#include "platform/http/http_client.hpp"
#include "platform/view/component.hpp"
#include "platform/view/wait.hpp"

namespace GameFrame::Base {

class DelayBehaviour : public zs::platform::Component {
public:
    using Action = std::function<void()>;
    using WebAction = std::function<void(const zs::platform::http::HttpResponse&)>;
    static constexpr float kWebRetryDelay = 30.0F;

protected:
    DelayBehaviour() = default;
    DelayBehaviour(const DelayBehaviour& other) = default;

    void Start() override { Init(); }
    virtual void Init() { waitForEnd = zs::platform::WaitFor::EndOfFrame(); }

    void DelayDo(zs::platform::WaitFor instruction, Action action);
    void DelayDo(Action action);
    void LoopDelayDo(zs::platform::WaitFor instruction, Action action);
    // `client` must outlive the call; the routine does nothing once the element is deactivated.
    Action StartWebCall(zs::platform::http::HttpClient& client, zs::platform::http::HttpRequest request,
                        WebAction action, WebAction errorAction = {});

    zs::platform::WaitFor waitForEnd = zs::platform::WaitFor::EndOfFrame();
};

}  // namespace GameFrame::Base
