// NormalTask<T>: a loading task that hands a resource of kind T (or none) to its listeners.
//
//   NormalTask<T>::Listener      - called with (the task, the resource or null)
//   NormalTask<T>::AddListener   - subscribe; on a Completed task the listener is called at once with DefaultT
//   NormalTask<T>::RemoveListener / RemoveAllListeners
//   NormalTask<T>::Invoke        - report a resource: Completed, listeners told, the next task of the group runs
//   NormalTask<T>::Fail          - report that no resource can be had: Completed without one, listeners told
//                                  (with null), the group goes on; a later Create makes a fresh task
//   NormalTask<T>::Failed / Error - whether and why the task ended without a resource
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/tasks/base_task.hpp"

namespace GameFrame::Tasks {

template <class T>
class NormalTask : public BaseTask {
public:
    using Listener = std::function<void(NormalTask&, T*)>;
    using ListenerId = std::uint64_t;

    T* DefaultT = nullptr;
    int DelayNumber = 0;

    ListenerId AddListener(Listener listener)
    {
        const ListenerId id = ++lastId_;
        changed_.emplace_back(id, listener);
        if (State == TaskState::Completed && listener) {
            listener(*this, DefaultT);
        }
        return id;
    }

    void RemoveListener(ListenerId id)
    {
        std::erase_if(changed_, [id](const auto& entry) { return entry.first == id; });
    }

    void RemoveAllListeners() { changed_.clear(); }

    void Invoke(T* asset)
    {
        if (asset != nullptr) {
            DelayNumber = 0;
            State = TaskState::Completed;
        }
        Notify(asset);
    }

    void Fail(std::string message)
    {
        error_ = std::move(message);
        State = TaskState::Completed;
        Notify(nullptr);
    }

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    void Notify(T* asset)
    {
        // A copy: listeners may add or remove listeners, or destroy this task's element.
        const auto listeners = changed_;
        for (const auto& [id, listener] : listeners) {
            if (listener) {
                listener(*this, asset);
            }
        }
        TryRun();
    }

    std::vector<std::pair<ListenerId, Listener>> changed_;
    ListenerId lastId_ = 0;
    std::string error_;
};

}  // namespace GameFrame::Tasks
