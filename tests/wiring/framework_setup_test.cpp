// SetUpFramework: the World wired to the shipped content (built-in and bundled pictures, the framework
// kinds) and to the device (its language reaches the texts, its quit hook).
#include "wiring/framework_setup.hpp"

#include <gtest/gtest.h>

#include "content/loader_helper.hpp"
#include "content/localization_helper.hpp"
#include "core/game_world.hpp"
#include "services/device/platform_helper.hpp"

namespace GameFrame::Base {
namespace {

// Language files of two texts, so that the texts' language shows without loading a bundle.
class TwoLanguages final : public Common::LanguageFiles {
public:
    bool Has(std::string_view name) const override { return Read(name).has_value(); }
    std::optional<std::string> Read(std::string_view name) const override
    {
        if (name == "Localizations/English.json") {
            return R"({"NewGame": "New Game"})";
        }
        if (name == "Localizations/Dutch.json") {
            return R"({"NewGame": "Nieuw spel"})";
        }
        return std::nullopt;
    }
};

TEST(FrameworkSetupTest, WiresTheWorldToTheContentAndTheDevice)
{
    zs::platform::World world;
    Common::LocalizationHelper::Configure(nullptr, std::make_shared<TwoLanguages>());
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
    EXPECT_EQ(Common::LocalizationHelper::Text("NewGame"), "Nieuw spel") << "the texts follow the device's language";
    Common::PlatformHelper::OnApplicationQuit();
    EXPECT_TRUE(quit);
    Common::PlatformHelper::SetQuitHook(nullptr);
    Common::LocalizationHelper::SetDeviceLanguage(nullptr);
    Common::LocalizationHelper::Configure(nullptr, nullptr);
    GameWorld::Set(nullptr);
}

}  // namespace
}  // namespace GameFrame::Base
