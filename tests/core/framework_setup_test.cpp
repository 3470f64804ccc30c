// SetUpFramework: a World wired to the shipped content finds built-in and bundled pictures and the framework kinds.
#include "core/framework_setup.hpp"

#include <gtest/gtest.h>

#include "content/loader_helper.hpp"
#include "core/game_world.hpp"
#include "services/device/platform_helper.hpp"

namespace GameFrame::Base {
namespace {

// Passes a World, content folders, a language and a quit hook to SetUpFramework, then checks that
// each is reachable through the shared entry points. No bundle is loaded, so only the built-in
// pictures may be found.
TEST(FrameworkSetupTest, WiresTheWorldToTheContentAndTheDevice)
{
    zs::platform::World world;
    // The data folder given below, "no-data", is not created here.
    const std::filesystem::path build = ZS_BINARY_DIR;
    bool quit = false;
    SetUpFramework({&world, Common::ContentFolders::ForBuild(build, build / "no-data"), Common::SystemLanguage::Dutch,
                    nullptr, [&] { quit = true; }});
    EXPECT_EQ(&GameWorld::Get(), &world);
    ASSERT_NE(world.Assets(), nullptr);
    EXPECT_TRUE(world.Assets()->Read("bg_6.png").has_value()) << "built-in pictures before any bundle";
    EXPECT_FALSE(world.Assets()->Read("bg_23.png").has_value()) << "bundle pictures only once loaded";
    EXPECT_TRUE(world.Registry().Contains("AppUISelectable"));
    EXPECT_EQ(Common::PlatformHelper::GetLanguage(), Common::SystemLanguage::Dutch);
    Common::PlatformHelper::OnApplicationQuit();
    EXPECT_TRUE(quit);
    // The hook refers to quit and the shared World pointer to world, both locals, so both are
    // cleared before the test returns.
    Common::PlatformHelper::SetQuitHook(nullptr);
    GameWorld::Set(nullptr);
}

}  // namespace
}  // namespace GameFrame::Base
