// DelayBehaviour: delayed calls on the component's pending waits.
#include "core/delay_behaviour.hpp"

#include <memory>
#include <utility>

#include "platform/log.hpp"

namespace GameFrame::Base {

// Builds one-shot, repeating and web calls on the component's Schedule. A loop is a one-shot wait
// that queues its successor, and a web call is a wait on a flag that the HTTP callback completes,
// followed on failure by a second, timed wait.
void DelayBehaviour::DelayDo(zs::platform::WaitFor instruction, Action action)
{
    // An absent action still waits, so the pending count tells the truth about what is queued.
    Schedule(std::move(instruction), action ? std::move(action) : Action([] {}));
}

void DelayBehaviour::DelayDo(Action action) { DelayDo(waitForEnd, std::move(action)); }

void DelayBehaviour::LoopDelayDo(zs::platform::WaitFor instruction, Action action)
{
    // The next wait is queued only after the action returns, so passes do not overlap. An empty
    // action keeps the loop going.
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

DelayBehaviour::Action DelayBehaviour::StartWebCall(zs::platform::http::HttpClient& client,
                                                    zs::platform::http::HttpRequest request, WebAction action,
                                                    WebAction errorAction)
{
    struct Call {
        std::shared_ptr<zs::platform::AsyncFlag> done = std::make_shared<zs::platform::AsyncFlag>();
        zs::platform::http::HttpResponse response;
    };
    return [this, &client, request = std::move(request), action = std::move(action),
            errorAction = std::move(errorAction)] {
        auto call = std::make_shared<Call>();
        // The callback holds only the shared call, not the component, so an answer that arrives
        // after the component is gone still has a place to go.
        client.Get(request, [call](zs::platform::http::HttpResponse response) {
            // The response must be stored before the flag completes, since the waiting call reads
            // it from then on.
            call->response = std::move(response);
            call->done->Complete();
        });
        DelayDo(zs::platform::WaitFor::Operation(call->done), [this, call, action, errorAction, url = request.url] {
            const auto& response = call->response;
            if (response.Succeeded()) {
                if (action) {
                    action(response);
                }
                return;
            }
            // The delay holds back only the log entry and errorAction; no second request is sent
            // here.
            DelayDo(zs::platform::WaitFor::Seconds(kWebRetryDelay), [call, errorAction, url] {
                const auto& failed = call->response;
                // The client's message is preferred; with an empty one and status 404 the entry
                // ends in "HTTP status 404".
                zs::platform::log::Error(
                    url + ": " +
                    (failed.message.empty() ? "HTTP status " + std::to_string(failed.status) : failed.message));
                if (errorAction) {
                    errorAction(failed);
                }
            });
        });
    };
}

}  // namespace GameFrame::Base
