// Loading tasks and LoadBundles: one read at a time per group, loaded bundles reported without reading,
// late listeners, unreadable files, and the data folder winning over the streaming assets.
#include "content/tasks/asset_bundle_task.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/file_helper.hpp"
#include "content/loader_helper.hpp"
#include "core/game_world.hpp"
#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "tests/platform/support/temp_folder.hpp"
#include "tests/platform/support/zip_maker.hpp"

namespace GameFrame::Tasks {
namespace {

using Common::AssetBundle;
using Common::LoaderHelper;

// Loads bundles from real files: a test writes small zip files into a temporary folder, creates
// tasks or calls LoadBundles, then steps the world by hand until the background reader's result
// shows up. The loader is the shared LoaderHelper instance, so the fixture gives it fresh folders
// before a test and removes its bundles afterwards. The marker text stored in a bundle tells which
// copy was loaded, and the captured log shows what was reported. Each wait goes through
// FramesUntil, as the reader finishes at an unknown frame.
class BundleTaskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Neither Create nor LoadBundles is handed a world, so this one has to be registered
        // before a test uses them.
        Base::GameWorld::Set(&world);
        loader.SetFolders({root / "data", root / "streaming", root / "builtin"});
        zs::platform::log::SetSink(
            [this](zs::platform::log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
    }
    void TearDown() override
    {
        // The shared loader outlives the test. A bundle left in it would be reported as already
        // loaded to a later test that asks for the same name, and that test's own file would not
        // be read.
        for (AssetBundle* bundle : loader.Bundles().All()) {
            loader.Bundles().Remove(bundle->Name());
        }
        // The sink captures this fixture and the registered world is one of its members, so both
        // have to be cleared before the fixture is destroyed.
        zs::platform::log::SetSink(nullptr);
        Base::GameWorld::Set(nullptr);
    }

    // Puts a zip with a single marker.txt under the Android subfolder. That is why tasks ask for
    // "Android/local.assetbundle" while the loaded bundle is called "local.assetbundle".
    void WriteBundle(const std::string& folder, const std::string& name, const std::string& marker)
    {
        const auto bytes = zs::platform::testing::MakeZip({{"marker.txt", marker}});
        ASSERT_TRUE(Common::FileHelper::SaveBytes(root / folder / "Android" / name, bytes).Ok());
    }

    // The step is a constant, so the time the world sees does not depend on how long FramesUntil
    // really waits.
    void Frame() { world.Step(0.016F, 0.016F); }

    // Steps frames until `done`, letting the background reader work in between. Bounded by time,
    // not by a count of frames: on a loaded machine the reader may need far more frames.
    void FramesUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            // The short sleep gives the processor to the reader thread; without it the loop would
            // spin through frames that have nothing new to pick up.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // Asks once more, so running out of time becomes a failure. The condition must therefore
        // be free of side effects. A failed ASSERT leaves only this helper, and the calling test
        // goes on to its own checks.
        ASSERT_TRUE(done());
    }

    std::string Marker(std::string_view bundle)
    {
        AssetBundle* found = loader.Bundles().FindSameFile(bundle);
        auto bytes = found ? found->LoadAsset("marker.txt") : std::nullopt;
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }

    // Declared before the world so that it is destroyed after it: tasks still held by the world
    // are gone before their folder is.
    zs::platform::testing::TempFolder root;
    zs::platform::World world;
    LoaderHelper& loader = LoaderHelper::Instance();
    std::string logged;
};

TEST_F(BundleTaskTest, TasksOfOneGroupRunOneAtATimeInCreationOrder)
{
    WriteBundle("streaming", "local.assetbundle", "local");
    WriteBundle("streaming", "data.assetbundle", "data");
    AssetBundleTask& first = AssetBundleTask::Create("Android/local.assetbundle", DownloadStyle::Read);
    AssetBundleTask& second = AssetBundleTask::Create("Android/data.assetbundle", DownloadStyle::Read);
    EXPECT_EQ(first.GetElement().Parent()->Name(), "AssetBundle:Read");
    EXPECT_EQ(first.GetElement().Name(), "Asset Bundle: Android/local.assetbundle");
    EXPECT_EQ(second.GetElement().Parent(), first.GetElement().Parent());
    // Asking again for the same path and style hands back the waiting task instead of queueing a
    // second read.
    EXPECT_EQ(&AssetBundleTask::Create("Android/local.assetbundle", DownloadStyle::Read), &first);

    std::vector<std::string> order;
    first.AddListener([&](auto&, AssetBundle* bundle) { order.push_back(bundle ? bundle->Name() : "none"); });
    second.AddListener([&](auto&, AssetBundle* bundle) {
        EXPECT_EQ(first.State, TaskState::Completed) << "the second read starts only after the first reports";
        order.push_back(bundle ? bundle->Name() : "none");
    });
    EXPECT_EQ(first.State, TaskState::Ready) << "tasks start in the frame after their creation";
    // One frame starts only the head of the group; the second task stays Ready until the first has
    // reported.
    Frame();
    EXPECT_EQ(first.State, TaskState::Running);
    EXPECT_EQ(second.State, TaskState::Ready);
    // Waiting for the second task is enough, because it cannot start before the first is
    // completed.
    FramesUntil([&] { return second.State == TaskState::Completed; });
    EXPECT_EQ(order, (std::vector<std::string>{"local.assetbundle", "data.assetbundle"}));
    EXPECT_EQ(Marker("data.assetbundle"), "data");
}

TEST_F(BundleTaskTest, ALoadedBundleIsReportedWithoutReadingTheFileAgain)
{
    WriteBundle("streaming", "local.assetbundle", "local");
    AssetBundleTask& first = AssetBundleTask::Create("Android/local.assetbundle", DownloadStyle::Read);
    FramesUntil([&] { return first.State == TaskState::Completed; });
    // Takes the finished task out of the world, so that the next Create has to build a new one
    // instead of handing this one back.
    first.GetElement().Destroy();
    Frame();
    // With the file gone, a second read could only fail, so a reported bundle must come from
    // memory.
    std::filesystem::remove(root / "streaming/Android/local.assetbundle");

    AssetBundleTask& again = AssetBundleTask::Create("Android/local.assetbundle", DownloadStyle::Read);
    AssetBundle* reported = nullptr;
    again.AddListener([&](auto&, AssetBundle* bundle) { reported = bundle; });
    // A single frame is enough here, with no wait for the reader, because the bundle is already
    // loaded.
    Frame();
    EXPECT_EQ(again.State, TaskState::Completed);
    EXPECT_EQ(reported, loader.Bundles().FindSameFile("local.assetbundle"));
}

TEST_F(BundleTaskTest, AListenerAddedAfterCompletionIsCalledAtOnceWithNone)
{
    WriteBundle("streaming", "local.assetbundle", "local");
    AssetBundleTask& task = AssetBundleTask::Create("Android/local.assetbundle", DownloadStyle::Read);
    FramesUntil([&] { return task.State == TaskState::Completed; });
    bool called = false;
    // A late listener is told that the task is over but gets a null bundle, even though the load
    // succeeded. Such a caller has to fetch the bundle from the loader, as Marker does.
    task.AddListener([&](auto&, AssetBundle* bundle) {
        called = true;
        EXPECT_EQ(bundle, nullptr);
    });
    EXPECT_TRUE(called);
}

TEST_F(BundleTaskTest, AnUnreadableBundleFailsNamingTheFileAndTheGroupGoesOn)
{
    ASSERT_TRUE(Common::FileHelper::CreateText(root / "streaming/Android/local.assetbundle", "not a zip").Ok());
    WriteBundle("streaming", "data.assetbundle", "data");
    AssetBundleTask& broken = AssetBundleTask::Create("Android/local.assetbundle", DownloadStyle::Read);
    AssetBundleTask& next = AssetBundleTask::Create("Android/data.assetbundle", DownloadStyle::Read);
    AssetBundleTask& missing = AssetBundleTask::Create("Android/other.assetbundle", DownloadStyle::Read);
    // The three tasks share a group and run in creation order, so the last one being completed
    // means the others are too. Completed covers failed tasks as well, so callers have to check
    // Failed() before relying on the bundle.
    FramesUntil([&] { return missing.State == TaskState::Completed; });
    EXPECT_TRUE(broken.Failed());
    EXPECT_NE(broken.Error().find("local.assetbundle"), std::string::npos) << broken.Error();
    EXPECT_FALSE(next.Failed());
    EXPECT_EQ(Marker("data.assetbundle"), "data");
    EXPECT_TRUE(missing.Failed());
    EXPECT_NE(missing.Error().find("other.assetbundle"), std::string::npos) << missing.Error();

    // Replaces the broken file with a good zip. Only a real second read can yield the text
    // "mended".
    WriteBundle("streaming", "local.assetbundle", "mended");
    AssetBundleTask& retry = AssetBundleTask::Create("Android/local.assetbundle", DownloadStyle::Read);
    EXPECT_NE(&retry, &broken) << "a failed task is replaced, so the file is read again";
    FramesUntil([&] { return retry.State == TaskState::Completed; });
    EXPECT_EQ(Marker("local.assetbundle"), "mended");
}

TEST_F(BundleTaskTest, LoadBundlesCallsBackOnceWhenAllAreLoaded)
{
    WriteBundle("streaming", "local.assetbundle", "local");
    WriteBundle("streaming", "data.assetbundle", "data");
    int done = 0;
    loader.LoadBundles(
        {"local.assetbundle", "data.assetbundle"}, [&] { ++done; },
        [&](const LoaderHelper::BundleFailure& f) { ADD_FAILURE() << f.message; });
    FramesUntil([&] { return done > 0; });
    // The extra frames give a wrongly repeated callback the chance to fire before the count is
    // checked.
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(world.FindComponents<AssetBundleTask>(true).empty()) << "loaded tasks are destroyed";

    // No frame is stepped between this call and the check, so a count of 2 proves that the
    // callback ran before LoadBundles returned.
    loader.LoadBundles({"LOCAL.AssetBundle", "Data.assetbundle"}, [&] { ++done; });
    EXPECT_EQ(done, 2) << "bundles already loaded: the callback runs inside the call, letter case ignored";
}

TEST_F(BundleTaskTest, LoadBundlesNamesTheBundleThatFailedAndNeverCallsBack)
{
    WriteBundle("streaming", "local.assetbundle", "local");
    const auto zip = zs::platform::testing::MakeZip({{"marker.txt", "data"}});
    // A zip keeps its central directory at the end, so the first half alone has the right opening
    // bytes but no list of entries, and opening it fails.
    const std::vector<std::uint8_t> truncated(zip.begin(), zip.begin() + static_cast<long>(zip.size() / 2));
    ASSERT_TRUE(Common::FileHelper::SaveBytes(root / "streaming/Android/data.assetbundle", truncated).Ok());
    bool done = false;
    std::vector<LoaderHelper::BundleFailure> failures;
    loader.LoadBundles(
        {"local.assetbundle", "data.assetbundle"}, [&] { done = true; },
        [&](const LoaderHelper::BundleFailure& f) { failures.push_back(f); });
    FramesUntil([&] { return !failures.empty(); });
    // Runs on after the failure, so that a late success callback or a second failure report would
    // be caught below.
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_FALSE(done);
    ASSERT_EQ(failures.size(), 1u);
    // One bundle loading well is not enough for the success callback. The failure carries the name
    // as asked for, the path relative to the content folders, and a message with the full path of
    // the file that was tried.
    EXPECT_EQ(failures[0].bundle, "data.assetbundle");
    EXPECT_EQ(failures[0].file, "Android/data.assetbundle");
    EXPECT_NE(failures[0].message.find((root / "streaming/Android/data.assetbundle").string()), std::string::npos)
        << failures[0].message;
    EXPECT_NE(logged.find("data.assetbundle"), std::string::npos);
}

TEST_F(BundleTaskTest, TheDataFolderCopyWinsOverTheShippedOne)
{
    WriteBundle("streaming", "local.assetbundle", "shipped");
    WriteBundle("data", "local.assetbundle", "refreshed");
    std::vector<float> fractions;
    // This callback takes a progress fraction. With one bundle asked for, the only value expected
    // is 1 of 1, that is 1.0.
    loader.LoadBundles({"local.assetbundle"}, [&](float f) { fractions.push_back(f); });
    FramesUntil([&] { return !fractions.empty(); });
    EXPECT_EQ(fractions, std::vector<float>{1.0F});
    // Both copies have the same relative path, so only the marker shows that the one from the data
    // folder was read.
    EXPECT_EQ(Marker("local.assetbundle"), "refreshed");
}

}  // namespace
}  // namespace GameFrame::Tasks
