// ConfigManager: the platform copy first, then the plain copy; missing and broken records yield none once.
#include "content/configs/config_manager.hpp"

#include <gtest/gtest.h>

#include <map>

#include "content/configs/platform_local_config.hpp"
#include "content/loader_helper.hpp"
#include "platform/log.hpp"
#include "tests/content/support/memory_bundle.hpp"

namespace GameFrame::Configs {
namespace {

// Checks how ConfigManager finds, parses and remembers records. The fixture replaces the manager's
// source with a lookup in a map and notes each name asked for, so a test can tell a fresh lookup
// from a remembered answer. The log is captured because callers see a failed lookup only as a null
// pointer. The last test keeps the default source and works through the shared LoaderHelper, where
// a bundle arrives between two lookups.
class ConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configs.SetSource([this](std::string_view name) -> std::optional<std::string> {
            // Noted before the search, so names that are not found count too.
            asked.emplace_back(name);
            auto found = files.find(std::string(name));
            // The type is spelled out because nullopt and a plain string have no common type for
            // the conditional.
            return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
        // The sink points into this fixture, so TearDown has to remove it again.
        zs::platform::log::SetSink(
            [this](zs::platform::log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
    }
    void TearDown() override { zs::platform::log::SetSink(nullptr); }

    ConfigManager configs;
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
    std::string logged;
};

TEST_F(ConfigManagerTest, ThePlatformCopyWinsOverThePlainCopy)
{
    files["Platform/Android/PlatformLocalConfig.asset"] = R"({"storeUrl": "https://platform.example/app"})";
    files["PlatformLocalConfig.asset"] = R"({"storeUrl": "https://plain.example/app"})";
    const PlatformLocalConfig* config = configs.GetConfig<PlatformLocalConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->storeUrl, "https://platform.example/app");
    EXPECT_EQ(config->SupportEmail, "") << "absent fields are empty";
}

TEST_F(ConfigManagerTest, ThePlainCopyServesWhenThereIsNoPlatformCopy)
{
    files["PlatformLocalConfig.asset"] = R"({"storeUrl": "https://plain.example/app"})";
    const PlatformLocalConfig* config = configs.GetConfig<PlatformLocalConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->storeUrl, "https://plain.example/app");
    // Both names are asked for, the platform copy first; the second request happens only because
    // the first found nothing.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"Platform/Android/PlatformLocalConfig.asset", "PlatformLocalConfig.asset"}));
    // The same pointer comes back and the count of requests stays at 2, so the record was neither
    // read nor parsed again.
    EXPECT_EQ(configs.GetConfig<PlatformLocalConfig>(), config);
    EXPECT_EQ(asked.size(), 2u) << "a found record is cached";
}

TEST_F(ConfigManagerTest, AMissingRecordIsNoneAndNotLookedForAgain)
{
    EXPECT_EQ(configs.GetConfig<PlatformLocalConfig>(), nullptr);
    EXPECT_NE(logged.find("没有PlatformLocalConfig"), std::string::npos) << logged;
    EXPECT_EQ(configs.GetConfig<PlatformLocalConfig>(), nullptr);
    // The two requests both belong to the first call, one for each place; the second call made
    // none.
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(ConfigManagerTest, ABrokenRecordIsNone)
{
    // Three ways to be broken: text that is not JSON, JSON that is not an object, and an object
    // with a number where a string belongs.
    for (const char* text : {"{", "[1, 2]", R"({"storeUrl": 5})"}) {
        files["Platform/Android/PlatformLocalConfig.asset"] = text;
        // Makes the manager forget its last answer; otherwise the next text would not be looked
        // at.
        configs.Clear();
        EXPECT_EQ(configs.GetConfig<PlatformLocalConfig>(), nullptr) << text;
    }
    EXPECT_NE(logged.find("not a valid record"), std::string::npos) << logged;
}

TEST(PlatformLocalConfigTest, RoundTripsEveryField)
{
    // The values are given by position, so the order of the fields matters. They all differ, so
    // two swapped fields cannot go unnoticed in the named checks below.
    PlatformLocalConfig config{"sudoku",
                               "https://s",
                               "https://r",
                               "https://p",
                               "app",
                               "banner",
                               "inter",
                               "reward",
                               "help@example.org",
                               "https://svc",
                               "https://time",
                               "off",
                               "https://release/moregames/",
                               "https://test/moregames/",
                               "none",
                               "2.5"};
    auto again = PlatformLocalConfig::FromJson(config.ToJson());
    ASSERT_TRUE(again.has_value());
    // Comparing the JSON of both records covers whatever ToJson writes; the checks after it tie
    // single names to their values.
    EXPECT_EQ(again->ToJson(), config.ToJson());
    EXPECT_EQ(again->TimerURL, "https://time");
    EXPECT_EQ(again->AdmobBannerId, "banner");
    EXPECT_EQ(again->MoregamesTestURL, "https://test/moregames/");
    EXPECT_EQ(again->HouseAdLoadSeconds, "2.5");
}

}  // namespace
}  // namespace GameFrame::Configs

namespace GameFrame::Configs {
namespace {

TEST(ConfigManagerReloadTest, AMissLookedUpBeforeTheBundlesArriveIsLookedUpAgainAfterwards)
{
    zs::platform::log::SetSink([](zs::platform::log::Level, std::string_view) {});
    // No source is set here, so the lookup goes to the bundles of the shared loader.
    ConfigManager configs;
    auto& bundles = Common::LoaderHelper::Instance().Bundles();
    // This miss is remembered, and nothing calls Clear afterwards. Adding the bundle must be
    // enough for the next call to look again.
    EXPECT_EQ(configs.GetConfig<PlatformLocalConfig>(), nullptr);
    bundles.Add(Common::testing::MemoryBundle::Make(
        "local.assetbundle", {{"Platform/Android/PlatformLocalConfig.asset", R"({"storeUrl": "https://s"})"}}));
    const PlatformLocalConfig* config = configs.GetConfig<PlatformLocalConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->storeUrl, "https://s");
    // Leaves the shared loader as it was for other tests, and at the same time shows that the
    // record does not depend on its bundle staying loaded.
    bundles.Remove("local.assetbundle");
    EXPECT_EQ(configs.GetConfig<PlatformLocalConfig>(), config) << "a found record stays for the run";
    zs::platform::log::SetSink(nullptr);
}

}  // namespace
}  // namespace GameFrame::Configs
