// The two bundles the build ships: loaded headless from the build tree, and from the data folder when present there;
// then texts, puzzle sets, pictures and sounds are found by the names the game uses.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/loader_asset_source.hpp"
#include "content/loader_helper.hpp"
#include "content/localization_helper.hpp"
#include "content/tasks/asset_bundle_task.hpp"
#include "core/game_world.hpp"
#include "platform/view/world.hpp"
#include "tests/platform/support/temp_folder.hpp"

namespace GameFrame::Common {
namespace {

namespace fs = std::filesystem;

// Loads real bundles through the shared LoaderHelper, with a world that the test steps by hand in
// place of a running game. Each test chooses the folders, calls Load and compares the returned
// message, where an empty one means success; only then are the assets looked up by name. Loader,
// localization and current world are global state, so the fixture puts them back after each test.
const fs::path kBuild = ZS_BINARY_DIR;
const std::vector<std::string> kBundles = {"local.assetbundle", "data.assetbundle"};

class ShippedBundlesTest : public ::testing::Test {
protected:
    void SetUp() override { Base::GameWorld::Set(&world); }
    void TearDown() override
    {
        // The loader outlives the fixture, so bundles left in it could satisfy the next test
        // without being loaded from the folder under test.
        for (AssetBundle* bundle : loader.Bundles().All()) {
            loader.Bundles().Remove(bundle->Name());
        }
        LocalizationHelper::Configure(nullptr, nullptr);
        // The global world points at a member of this fixture and must be cleared before that
        // member is destroyed.
        Base::GameWorld::Set(nullptr);
    }

    // Loads the bundles the way the start-up does; the failure message when one is not loaded.
    std::string Load(const ContentFolders& folders)
    {
        loader.SetFolders(folders);
        bool done = false;
        std::string failure;
        // The callbacks report through the local variables above, and loading goes on while the
        // loop below steps the world.
        loader.LoadBundles(
            kBundles, [&] { done = true; },
            [&](const LoaderHelper::BundleFailure& f) { failure += f.bundle + ": " + f.message + "\n"; });
        // Bounded by time, not by a count of frames: on a loaded machine the reader may need far more frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Ends at the first failure, at success or at the deadline, whichever comes first.
        while (!done && failure.empty() && std::chrono::steady_clock::now() < deadline) {
            world.Step(0.016F, 0.016F);
            // Gives the reader time to work; without the pause the loop would spin through frames
            // at full load.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return done ? "" : failure.empty() ? "timed out" : failure;
    }

    // Needs both bundles loaded. A missing asset ends this function at once, before its bytes are
    // touched.
    void ExpectGameAssets()
    {
        for (const char* name : {"Localizations/English.json", "NineSudokuData.json", "SixSudokuData.json",
                                 "Music/Button.mp3", "Music/Victory.mp3", "image_circle.png", "bg_23.png"}) {
            auto asset = loader.GetAsset<BinaryAsset>(name);
            ASSERT_NE(asset, nullptr) << name;
            EXPECT_FALSE(asset->bytes.empty()) << name;
        }
        EXPECT_NE(loader.GetAsset<BinaryAsset>("bg_6.png"), nullptr) << "built-in loading picture";
        const LoaderAssetSource source;
        EXPECT_TRUE(source.Read("Sprites/playscene/btn_tishi.png").has_value()) << "the view sees bundle pictures";
        EXPECT_FALSE(source.Read("../StreamingAssets/Android/data.assetbundle").has_value());
        LocalizationHelper::Configure([] { return SystemLanguage::English; }, nullptr);
        EXPECT_EQ(LocalizationHelper::Text("NewGame"), "New Game");
        LocalizationHelper::Configure([] { return SystemLanguage::German; }, nullptr);
        // The English check above could also be met by the built-in texts; a German text that
        // differs shows that a language file was reached.
        EXPECT_NE(LocalizationHelper::Text("NewGame"), "New Game") << "German has its own file";
        LocalizationHelper::Configure([] { return SystemLanguage::Korean; }, nullptr);
        EXPECT_EQ(LocalizationHelper::Text("NewGame"), "New Game");
    }

    zs::platform::testing::TempFolder data;
    zs::platform::World world;
    LoaderHelper& loader = LoaderHelper::Instance();
};

TEST_F(ShippedBundlesTest, BothBundlesLoadFromTheBuildTree)
{
    // The data folder is still empty here, so the bundles have to come from the build tree.
    ASSERT_EQ(Load(ContentFolders::ForBuild(kBuild, data.Path())), "");
    ExpectGameAssets();
}

TEST_F(ShippedBundlesTest, BothBundlesLoadFromTheDataFolderWhenTheyAreThere)
{
    // Made first, because copy_file does not create the folder it copies into.
    fs::create_directories(data / "Android");
    for (const std::string& name : kBundles) {
        fs::copy_file(kBuild / "StreamingAssets/Android" / name, data / "Android" / name);
    }
    ContentFolders folders = ContentFolders::ForBuild(kBuild, data.Path());
    // Points to a folder that does not exist, so success proves that the copies in the data folder
    // were used.
    folders.streamingAssets = data / "no-streaming-assets";
    ASSERT_EQ(Load(folders), "");
    ExpectGameAssets();
}

TEST_F(ShippedBundlesTest, AMissingBundleIsNamedInTheFailure)
{
    ContentFolders folders = ContentFolders::ForBuild(kBuild, data.Path());
    folders.streamingAssets = data / "no-streaming-assets";
    // Load stops at the first step that brings a failure. For both names to be in the message,
    // both failures must have been reported by the end of that step.
    const std::string failure = Load(folders);
    EXPECT_NE(failure.find("local.assetbundle: "), std::string::npos) << failure;
    EXPECT_NE(failure.find("data.assetbundle: "), std::string::npos) << failure;
}

}  // namespace
}  // namespace GameFrame::Common
