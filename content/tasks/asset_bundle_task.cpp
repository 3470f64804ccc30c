// AssetBundleTask: one background read at a time; the result is taken up on the main thread by a pending wait.
#include "content/tasks/asset_bundle_task.hpp"

#include <memory>

#include "content/file_helper.hpp"
#include "content/loader_helper.hpp"
#include "core/game_world.hpp"
#include "platform/bundle/bundle.hpp"
#include "platform/pool/thread_pool.hpp"
#include "platform/view/wait.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::Tasks {
namespace {

using Common::AssetBundle;
using Common::LoaderHelper;
using zs::platform::bundle::Bundle;

// Bundle files are read one after another, so one worker is all they need.
zs::platform::pool::ThreadPool& ReadPool()
{
    static zs::platform::pool::ThreadPool pool(1);
    return pool;
}

}  // namespace

struct AssetBundleTask::Reading {
    std::filesystem::path file;
    std::shared_ptr<zs::platform::AsyncFlag> done = std::make_shared<zs::platform::AsyncFlag>();
    zs::platform::Result<std::unique_ptr<Bundle>> bundle = zs::platform::Fail(zs::platform::Errc::Internal, "not read");
};

AssetBundleTask& AssetBundleTask::Create(const std::string& path, DownloadStyle style)
{
    zs::platform::World& world = Base::GameWorld::Get();
    for (AssetBundleTask* task : world.FindComponents<AssetBundleTask>(true)) {
        if (task->IsDestroyed() || task->TaskId != path || task->style != style) {
            continue;
        }
        // A finished task whose bundle is gone (unloaded, or never read) is replaced by a fresh one.
        if (task->State == TaskState::Completed && !LoaderHelper::Instance().Bundles().FindSameFile(task->TaskId)) {
            task->GetElement().Destroy();
            continue;
        }
        return *task;
    }
    zs::platform::Element& group = FindGroup("AssetBundle:" + std::string(DownloadStyleName(style)));
    zs::platform::Element& element = world.CreateElement("Asset Bundle: " + path, &group);
    auto& task = element.AddComponent<AssetBundleTask>();
    task.style = style;
    task.TaskId = path;
    return task;
}

void AssetBundleTask::RunTask()
{
    if (State != TaskState::Ready) {
        return;
    }
    State = TaskState::Running;
    LoaderHelper& loader = LoaderHelper::Instance();
    if (AssetBundle* loaded = loader.Bundles().FindSameFile(TaskId)) {
        Invoke(loaded);
        return;
    }
    auto file = loader.LocalFilePath(TaskId);
    if (!file) {
        Fail("the bundle file " + TaskId + " is in neither " + loader.Folders().persistentData.string() + " nor " +
             loader.Folders().streamingAssets.string());
        return;
    }
    auto reading = std::make_shared<Reading>();
    reading->file = *file;
    auto started = ReadPool().Submit([reading] {
        reading->bundle = Bundle::OpenFile(reading->file);
        reading->done->Complete();
    });
    if (!started.valid()) {
        Fail("the bundle file " + file->string() + " could not be read: the reader has stopped");
        return;
    }
    Schedule(zs::platform::WaitFor::Operation(reading->done), [this, reading] { Finish(*reading); });
}

void AssetBundleTask::Finish(Reading& reading)
{
    if (!reading.bundle) {
        Fail("the bundle file " + reading.file.string() + " cannot be read: " + reading.bundle.GetError().message);
        return;
    }
    auto& bundles = LoaderHelper::Instance().Bundles();
    // Another task may have loaded the same file meanwhile; the first copy stays.
    AssetBundle* loaded = bundles.FindSameFile(TaskId);
    if (loaded == nullptr) {
        loaded = &bundles.Add(std::make_unique<Common::ZipAssetBundle>(Common::FileHelper::GetFileName(TaskId),
                                                                       std::move(reading.bundle).Value()));
    }
    Invoke(loaded);
}

}  // namespace GameFrame::Tasks
