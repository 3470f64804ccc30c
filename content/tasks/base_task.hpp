// BaseTask: a loading task component; the tasks under one group element run one at a time, in child order.
//
//   BaseTask::State      - Ready, Running or Completed
//   BaseTask::TaskId     - the resource path of the task ("Android/local.assetbundle")
//   BaseTask::Reload     - a Completed task becomes Ready and the group runs again
//   BaseTask::FindGroup  - the element named so anywhere in the game World, else a new one under its root
//   BaseTask::TryRun     - start the first Ready task of the group unless one is Running
//   BaseTask::RunTask    - the work of a kind of task (nothing in the base)
#pragma once

#include <string>
#include <string_view>

#include "content/tasks/task_state.hpp"
#include "platform/view/component.hpp"

namespace GameFrame::Tasks {

class BaseTask : public zs::platform::Component {
public:
    TaskState State = TaskState::Ready;
    std::string TaskId;

    void Reload();
    static zs::platform::Element& FindGroup(std::string_view group);

protected:
    BaseTask() = default;

    void Start() override { TryRun(); }
    void TryRun();
    virtual void RunTask() {}
};

}  // namespace GameFrame::Tasks
