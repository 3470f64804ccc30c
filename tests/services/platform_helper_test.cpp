// PlatformHelper and the bridge stand-in: addresses from the settings, mail escaping, intents, language, safe area.
#include "services/device/platform_helper.hpp"

#include <gtest/gtest.h>

#include "content/configs/config_manager.hpp"
#include "services/device/safe_area_helper.hpp"

namespace GameFrame::Common {
namespace {

using zs::platform::device::LoggingAddressOpener;

// Each test gets a bridge built from a fixed configuration and an opener that logs addresses, so a
// test reads back what was opened or started without a device. PlatformHelper and ConfigManager
// hold their state beyond a single test, which is why TearDown detaches what SetUp and the tests
// installed.
class PlatformHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source answers for one asset name. The privacy address has a scheme that must be
        // refused, so OpenPrivacy fails unless a test replaces the source.
        Configs::ConfigManager::Instance().SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name == "Platform/Android/PlatformLocalConfig.asset") {
                return R"json({"storeUrl": "https://zelto.example/store", "storeRateUrl": "https://zelto.example/rate",
                           "privacyUrl": "javascript:alert(1)", "SupportEmail": "help@zelto.example"})json";
            }
            return std::nullopt;
        });
        // "Klingon" matches no known language name, so GetLanguage falls back to the German set
        // below.
        AndroidBridgeConfig config{"com.zelto.sudoku", {"com.zelto.chess"}, "Klingon"};
        bridge = std::make_shared<AndroidBridge>(config, opener);
        PlatformHelper::SetBridge(bridge);
        PlatformHelper::SetSystemLanguage(SystemLanguage::German);
    }
    void TearDown() override
    {
        PlatformHelper::SetBridge(nullptr);
        // The quit test's hook captures local counters by reference. It must be gone before a
        // later test can reach OnApplicationQuit.
        PlatformHelper::SetQuitHook(nullptr);
        Configs::ConfigManager::Instance().SetSource(nullptr);
    }

    // Created with the fixture object, so it exists before SetUp hands it to the bridge, and its
    // log starts empty for each test.
    std::shared_ptr<LoggingAddressOpener> opener = std::make_shared<LoggingAddressOpener>();
    std::shared_ptr<AndroidBridge> bridge;
};

TEST_F(PlatformHelperTest, StoreAddressesComeFromThePlatformSettings)
{
    EXPECT_TRUE(PlatformHelper::OnRateUs().Ok());
    EXPECT_TRUE(PlatformHelper::OnMarketJoin().Ok());
    // Comparing the whole vector also checks the order and that nothing else was opened: the rate
    // page first, then the store page.
    EXPECT_EQ(opener->Opened(),
              (std::vector<std::string>{"https://zelto.example/rate", "https://zelto.example/store"}));
}

// A refusal has to show in the result and leave no trace: neither a logged address nor a started
// intent.
TEST_F(PlatformHelperTest, AnAddressTheOpenerRefusesIsNotOpened)
{
    EXPECT_FALSE(PlatformHelper::OpenPrivacy().Ok());
    EXPECT_TRUE(opener->Opened().empty());
    EXPECT_TRUE(bridge->StartedIntents().empty());
}

// The same opener accepts a mailto address from SendEmail in the next test, so the refusal here
// has to come from how these three calls treat their setting.
TEST_F(PlatformHelperTest, TheStoreAndPrivacyPagesOpenOnlyAsWebAddresses)
{
    // Replaces the source from SetUp. The calls below must see these values and not ones read
    // earlier.
    Configs::ConfigManager::Instance().SetSource([](std::string_view name) -> std::optional<std::string> {
        if (name == "Platform/Android/PlatformLocalConfig.asset") {
            return R"json({"storeUrl": "mailto:store@zelto.example", "storeRateUrl": "mailto:rate@zelto.example",
                       "privacyUrl": "mailto:privacy@zelto.example"})json";
        }
        return std::nullopt;
    });
    EXPECT_FALSE(PlatformHelper::OnRateUs().Ok());
    EXPECT_FALSE(PlatformHelper::OnMarketJoin().Ok());
    EXPECT_FALSE(PlatformHelper::OpenPrivacy().Ok());
    EXPECT_TRUE(opener->Opened().empty());
}

TEST_F(PlatformHelperTest, MailSubjectAndBodyArePercentEncoded)
{
    // MailAddress only builds the text. A space becomes %20 rather than a plus sign, and & and ?
    // are escaped so that they cannot end the subject or body.
    EXPECT_EQ(PlatformHelper::MailAddress("help@zelto.example", "Sudoku feedback", "Hi & bye?"),
              "mailto:help@zelto.example?subject=Sudoku%20feedback&body=Hi%20%26%20bye%3F");
    // The recipient comes from SupportEmail in the settings. Non-ASCII letters are escaped byte by
    // byte as UTF-8, so ü becomes %C3%BC and ß becomes %C3%9F.
    EXPECT_TRUE(PlatformHelper::SendEmail("A&body=injected", "Grüße").Ok());
    // An ASSERT, because the next line indexes the first entry and must not run on an empty log.
    ASSERT_EQ(opener->Opened().size(), 1u);
    EXPECT_EQ(opener->Opened()[0], "mailto:help@zelto.example?subject=A%26body%3Dinjected&body=Gr%C3%BC%C3%9Fe");
}

TEST_F(PlatformHelperTest, TheConfiguredSupportAddressCannotAddMailFields)
{
    // Only the last @ stays as the separator: in the third row the earlier one becomes %40.
    // Characters such as ?, &, = and # are escaped on either side of it, so the only query is the
    // one MailAddress appends.
    const std::pair<const char*, const char*> cases[] = {
        {"help+sudoku@zelto.example", "mailto:help%2Bsudoku@zelto.example?subject=S&body=B"},
        {"help@zelto.example?attach=/etc/passwd",
         "mailto:help@zelto.example%3Fattach%3D%2Fetc%2Fpasswd?subject=S&body=B"},
        {"a&cc=x@evil.example@zelto.example", "mailto:a%26cc%3Dx%40evil.example@zelto.example?subject=S&body=B"},
        {"help@zelto.example#frag", "mailto:help@zelto.example%23frag?subject=S&body=B"},
    };
    for (const auto& [configured, address] : cases) {
        SCOPED_TRACE(configured);
        EXPECT_EQ(PlatformHelper::MailAddress(configured, "S", "B"), address);
    }
}

TEST_F(PlatformHelperTest, OpenSettingSendsTheAppDetailsIntentOfThisPackage)
{
    ASSERT_TRUE(PlatformHelper::OpenSetting().Ok());
    ASSERT_EQ(bridge->StartedIntents().size(), 1u);
    const AndroidIntent& intent = bridge->StartedIntents()[0];
    EXPECT_EQ(intent.action, kActionApplicationDetailsSettings);
    EXPECT_EQ(intent.data, "package:com.zelto.sudoku");
    EXPECT_EQ(intent.categories, std::vector<std::string>{std::string(kCategoryDefault)});
    EXPECT_EQ(intent.flags, kFlagActivityNewTask);
    // A settings intent is recorded by the bridge but does not reach the opener, unlike the view
    // intent in DefaultBridgeTest.
    EXPECT_TRUE(opener->Opened().empty());
}

// With no hook for moving the task back, the quit hook runs. Once the bridge has one, it runs
// instead, so the second call leaves quits at 1.
TEST_F(PlatformHelperTest, QuitGoesToTheBackgroundWhenItCanElseQuits)
{
    int quits = 0;
    int backs = 0;
    PlatformHelper::SetQuitHook([&] { ++quits; });
    PlatformHelper::OnApplicationQuit();
    EXPECT_EQ(quits, 1);
    bridge->SetMoveTaskToBackHook([&] { ++backs; });
    PlatformHelper::OnApplicationQuit();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(quits, 1);
}

TEST_F(PlatformHelperTest, LanguageNamesAreMatchedExactlyElseTheRuntimeLanguage)
{
    EXPECT_EQ(PlatformHelper::GetLanguage(), SystemLanguage::German);
    for (const auto& [name, expected] :
         std::vector<std::pair<std::string, SystemLanguage>>{{"Chinese", SystemLanguage::Chinese},
                                                             {"Russian", SystemLanguage::Russian},
                                                             {"russian", SystemLanguage::German},
                                                             {"", SystemLanguage::German}}) {
        // The name is fixed when a bridge is constructed, so each row installs a new one.
        // Lower-case "russian" and the empty name both fall back to German.
        PlatformHelper::SetBridge(std::make_shared<AndroidBridge>(AndroidBridgeConfig{"p", {}, name}, opener));
        EXPECT_EQ(PlatformHelper::GetLanguage(), expected) << "'" << name << "'";
    }
}

// The near misses rule out prefix matching: "com.zelto.sudoku2" merely starts with this package's
// name, and "iPhone10,4" differs from the accepted models in its last digit.
TEST_F(PlatformHelperTest, InstalledPackagesAndModelsComeFromConfiguration)
{
    EXPECT_TRUE(bridge->IsPackageInstalled("com.zelto.chess"));
    EXPECT_FALSE(bridge->IsPackageInstalled("com.zelto.sudoku2"));
    EXPECT_TRUE(PlatformHelper::DeviceModelIphoneX("iPhone10,3"));
    EXPECT_TRUE(PlatformHelper::DeviceModelIphoneX("iPhone10,6"));
    EXPECT_FALSE(PlatformHelper::DeviceModelIphoneX("iPhone10,4"));
    EXPECT_FALSE(PlatformHelper::DeviceModelIphoneX());
    // Starting an activity is not open to every action: a dial intent is reported as failed.
    EXPECT_FALSE(bridge->StartActivity({"android.intent.action.DIAL", "tel:1", {}, 0}).Ok());
}

TEST(AndroidBridgeConfigTest, ReadsItsFieldsAndRefusesBadOnes)
{
    auto config = AndroidBridgeConfig::FromJson(
        R"({"packageName": "com.zelto.sudoku", "installedPackages": ["a", "b"], "defaultLocaleDisplayLanguage": "Dutch"})");
    // The lines below dereference the optional, so the test has to stop here if parsing failed.
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->installedPackages, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(config->defaultLocaleDisplayLanguage, "Dutch");
    // One element of the wrong type rejects the whole configuration instead of being skipped.
    EXPECT_FALSE(AndroidBridgeConfig::FromJson(R"({"installedPackages": [1]})").has_value());
    EXPECT_FALSE(AndroidBridgeConfig::FromJson("nope").has_value());
}

TEST(SafeAreaTest, ALeftNotchIsAppliedOnBothSidesAndVerticalInsetsAreIgnored)
{
    // An inset of 100 on a width of 1000 gives a left anchor of 0.1, with the right one at 0.9.
    // The y anchors stay 0 and 1 although the area starts at 50.
    const SafeAnchors anchors = ComputeSafeAnchors(1000, 2000, {100, 50, 900, 1900});
    EXPECT_FLOAT_EQ(anchors.min.x, 0.1F);
    EXPECT_FLOAT_EQ(anchors.max.x, 0.9F);
    EXPECT_FLOAT_EQ(anchors.min.y, 0.0F);
    EXPECT_FLOAT_EQ(anchors.max.y, 1.0F);

    // A left edge of -20 on a width of 1000 would give -0.02, so the anchor is held at 0.
    const SafeAnchors whole = ComputeSafeAnchors(1000, 2000, {-20, 0, 1100, 2000});
    EXPECT_FLOAT_EQ(whole.min.x, 0.0F) << "a safe area wider than the screen is clamped";
    EXPECT_FLOAT_EQ(whole.max.x, 1.0F);
}

}  // namespace
}  // namespace GameFrame::Common

namespace GameFrame::Common {
namespace {

// Covers the bridge that PlatformHelper makes for itself. No fixture is used, so the test installs
// and clears the shared state on its own.
TEST(DefaultBridgeTest, IsMadeFromItsConfigurationWithTheInstalledOpener)
{
    Configs::ConfigManager::Instance().SetSource([](std::string_view name) -> std::optional<std::string> {
        if (name == "Platform/Android/AndroidBridgeConfig.asset") {
            return R"json({"installedPackages": ["com.zelto.chess"], "defaultLocaleDisplayLanguage": "French"})json";
        }
        return std::nullopt;
    });
    auto opener = std::make_shared<zs::platform::device::LoggingAddressOpener>();
    // With no bridge installed, GetLanguage has to answer from the system language, and the later
    // Bridge() call has to build one from the asset.
    PlatformHelper::SetBridge(nullptr);
    PlatformHelper::SetAddressOpener(opener);
    PlatformHelper::SetSystemLanguage(SystemLanguage::Italian);
    EXPECT_EQ(PlatformHelper::GetLanguage(), SystemLanguage::Italian) << "no bridge is forced into being for texts";

    AndroidBridge& bridge = PlatformHelper::Bridge();
    // The asset above gives no packageName, so this is the configuration's default.
    EXPECT_EQ(bridge.GetPackageName(), "com.zelto.sudoku");
    EXPECT_TRUE(bridge.IsPackageInstalled("com.zelto.chess"));
    // The same call gave Italian before; now that a bridge exists, its configured language takes
    // precedence.
    EXPECT_EQ(PlatformHelper::GetLanguage(), SystemLanguage::French);
    // A view intent is passed on to the opener installed before the bridge was made, which the log
    // confirms.
    EXPECT_TRUE(bridge.StartActivity({std::string(kActionView), "https://zelto.example", {}, 0}).Ok());
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{"https://zelto.example"});

    PlatformHelper::SetBridge(nullptr);
    Configs::ConfigManager::Instance().SetSource(nullptr);
}

}  // namespace
}  // namespace GameFrame::Common
