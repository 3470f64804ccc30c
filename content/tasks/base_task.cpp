// BaseTask: one running task per group, found among the group element's children.
#include "content/tasks/base_task.hpp"

#include <string>
#include <vector>

#include "core/game_world.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::Tasks {
namespace {

using zs::platform::Element;

// Runs the tasks under one group element in turn, using the element tree as the queue. TryRun
// looks over the siblings and starts the first Ready one; NormalTask calls it again after telling
// its listeners, which moves the group on. FindByName is the depth-first search behind FindGroup
// and skips destroyed elements with everything below them.
Element* FindByName(Element& element, std::string_view name)
{
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        Element* child = element.Child(i);
        if (child->IsDestroyed()) {
            continue;
        }
        if (child->Name() == name) {
            return child;
        }
        if (Element* deeper = FindByName(*child, name)) {
            return deeper;
        }
    }
    return nullptr;
}

}  // namespace

void BaseTask::Reload()
{
    if (State == TaskState::Completed) {
        State = TaskState::Ready;
        TryRun();
    }
}

Element& BaseTask::FindGroup(std::string_view group)
{
    zs::platform::World& world = Base::GameWorld::Get();
    if (Element* found = FindByName(world.Root(), group)) {
        return *found;
    }
    return world.CreateElement(std::string(group));
}

void BaseTask::TryRun()
{
    Element* group = GetElement().Parent();
    if (group == nullptr) {
        return;
    }
    std::vector<BaseTask*> tasks;
    for (std::size_t i = 0; i < group->ChildCount(); ++i) {
        Element* child = group->Child(i);
        BaseTask* task = child->IsDestroyed() ? nullptr : child->GetComponent<BaseTask>();
        if (task == nullptr) {
            continue;
        }
        // A Running sibling blocks the start even when it comes after a Ready one, so the whole
        // list is checked first.
        if (task->State == TaskState::Running) {
            return;
        }
        tasks.push_back(task);
    }
    for (BaseTask* task : tasks) {
        if (task->State == TaskState::Ready) {
            // Return right after this call: RunTask may finish at once and re-enter TryRun, which
            // makes the collected list out of date.
            task->RunTask();
            return;
        }
    }
}

}  // namespace GameFrame::Tasks
