// LoaderHelper::LoadBundles: one read-only loading task per bundle, listeners that count what is loaded.
#include <memory>

#include "content/content_folders.hpp"
#include "content/loader_helper.hpp"
#include "content/tasks/asset_bundle_task.hpp"
#include "platform/log.hpp"

namespace GameFrame::Common {
namespace {

using Tasks::AssetBundleTask;
using Tasks::DownloadStyle;
using Listener = Tasks::NormalTask<AssetBundle>::Listener;

// Tasks are asked for by platform path, while the registry checks and failure reports keep the
// listed name: "data.assetbundle" is read as "Android/data.assetbundle".
std::string BundlePath(const std::string& name) { return std::string(kPlatformFolder) + "/" + name; }

LoaderHelper::BundleFailure FailureOf(const AssetBundleTask& task, const std::string& name)
{
    return {name, task.TaskId, task.Error()};
}

// Gives every named bundle's task the listener that `make` builds for that name.
void StartTasks(const std::vector<std::string>& bundles, const std::function<Listener(const std::string&)>& make)
{
    for (const std::string& name : bundles) {
        AssetBundleTask::Create(BundlePath(name), DownloadStyle::Read).AddListener(make(name));
    }
}

void Report(const AssetBundleTask& task, const std::string& name,
            const std::function<void(const LoaderHelper::BundleFailure&)>& failed)
{
    const LoaderHelper::BundleFailure failure = FailureOf(task, name);
    zs::platform::log::Error("the bundle " + name + " was not loaded: " + failure.message);
    // `failed` defaults to an empty function, and calling that would throw; the log line is
    // written either way.
    if (failed) {
        failed(failure);
    }
}

}  // namespace

// An empty list counts as loaded, so the callback overload of LoadBundles answers it at once.
bool LoaderHelper::AreLoaded(const std::vector<std::string>& bundles) const
{
    for (const std::string& name : bundles) {
        if (bundles_.FindSameFile(name) == nullptr) {
            return false;
        }
    }
    return true;
}

void LoaderHelper::LoadBundles(const std::vector<std::string>& bundles, std::function<void()> callback,
                               std::function<void(const BundleFailure&)> failed)
{
    if (AreLoaded(bundles)) {
        if (callback) {
            callback();
        }
        return;
    }
    // Shared by the listeners of this call, so the callback runs once however many report.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    // The lists and functions are captured by value because a listener can run after this call has
    // returned. Only `this` is a bare pointer, so the helper must outlive the tasks.
    StartTasks(bundles, [this, bundles, pending, failed](const std::string& name) -> Listener {
        return [this, bundles, pending, failed, name](Tasks::NormalTask<AssetBundle>& task, AssetBundle* bundle) {
            auto& bundleTask = static_cast<AssetBundleTask&>(task);
            if (bundleTask.Failed()) {
                // One failure drops the shared callback for good, even if the other bundles load
                // later. Their listeners stay, so further failures are still reported.
                Report(bundleTask, name, failed);
                *pending = nullptr;
                return;
            }
            if (bundle != nullptr) {
                task.GetElement().Destroy();
            }
            // Every listener checks the whole list, so the tasks may finish in any order: with
            // three bundles, the first two to load return here and the third goes on. An emptied
            // `pending` means a failure came first, the callback has already run, or none was
            // given.
            if (!AreLoaded(bundles) || !*pending) {
                return;
            }
            // The callback is taken out and the shared slot emptied before the call, so a listener
            // that runs as a result of it finds nothing left to call.
            auto done = std::move(*pending);
            *pending = nullptr;
            done();
        };
    });
}

// Unlike the other overload, this one starts the tasks even when every bundle is already loaded.
// An empty list starts none, so `progress` is then not called at all.
void LoaderHelper::LoadBundles(const std::vector<std::string>& bundles, std::function<void(float)> progress,
                               std::function<void(const BundleFailure&)> failed)
{
    StartTasks(bundles, [this, bundles, progress, failed](const std::string& name) -> Listener {
        return [this, bundles, progress, failed, name](Tasks::NormalTask<AssetBundle>& task, AssetBundle* bundle) {
            if (static_cast<AssetBundleTask&>(task).Failed()) {
                Report(static_cast<AssetBundleTask&>(task), name, failed);
                return;
            }
            if (bundle == nullptr || !progress || bundles.empty()) {
                return;
            }
            // The count is taken afresh from the registry, so bundles loaded by earlier calls are
            // included: 3 of 4 present gives 0.75.
            std::size_t loaded = 0;
            for (const std::string& each : bundles) {
                loaded += bundles_.FindSameFile(each) != nullptr ? 1 : 0;
            }
            progress(static_cast<float>(loaded) / static_cast<float>(bundles.size()));
        };
    });
}

}  // namespace GameFrame::Common
