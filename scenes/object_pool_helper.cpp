// ObjectPoolHelper: the stacks of pooled elements. Ids, not pointers: a pooled element destroyed
// elsewhere is simply skipped.
#include "scenes/object_pool_helper.hpp"

#include <algorithm>

#include "platform/view/world.hpp"

namespace GameFrame::Common {

namespace zp = zs::platform;

// Hands out pooled elements again before cloning new ones. CreateObject pops the newest id under
// the name, drops ids whose element is gone, and clones only when none is left. It names the clone
// after its template, and Collect files an element under its current name, so renaming one changes
// the pool it returns to.
zp::Element* ObjectPoolHelper::CreateObject(std::string_view assetPath)
{
    if (auto found = cache.find(assetPath); found != cache.end()) {
        auto& stack = found->second;
        while (!stack.empty()) {
            zp::Element* pooled = GetWorld().FindElement(stack.back());
            stack.pop_back();
            if (pooled != nullptr && !pooled->IsDestroyed()) {
                pooled->SetActive(true);
                return pooled;
            }
        }
    }
    zp::Element* made = GetWorld().Clone(assetPath);
    if (made != nullptr) {
        made->SetName(std::string(assetPath));
    }
    return made;
}

void ObjectPoolHelper::CollectObject(zp::Element& go, float delay)
{
    if (delay <= 0) {
        Collect(go.Id());
        return;
    }
    // The element may be destroyed during the delay, so the id is kept and Collect looks it up
    // again.
    DelayDo(zp::WaitFor::Seconds(delay), [this, id = go.Id()] { Collect(id); });
}

void ObjectPoolHelper::Collect(zp::ObjectId id)
{
    zp::Element* go = GetWorld().FindElement(id);
    if (go == nullptr || go->IsDestroyed()) {
        return;
    }
    auto& stack = cache[go->Name()];
    // An element collected twice must not be listed twice, or two CreateObject calls could return
    // the same one.
    if (std::find(stack.begin(), stack.end(), id) == stack.end()) {
        stack.push_back(id);
    }
    go->SetParent(&GetElement(), true);
    go->SetActive(false);
}

void ObjectPoolHelper::Clear(const std::string& key)
{
    auto found = cache.find(key);
    if (found == cache.end()) {
        return;
    }
    for (zp::ObjectId id : found->second) {
        if (zp::Element* go = GetWorld().FindElement(id)) {
            go->Destroy();
        }
    }
    cache.erase(found);
}

void ObjectPoolHelper::ClearAll()
{
    while (!cache.empty()) {
        // Clear erases the entry, which ends the loop; it uses the key for the last time before
        // that erase.
        Clear(cache.begin()->first);
    }
}

}  // namespace GameFrame::Common
