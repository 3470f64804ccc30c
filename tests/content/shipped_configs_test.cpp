// The configuration records the local bundle ships: each reads as its record, every address in
// it is one the platform will open, and the bridge names this game's package.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "content/configs/platform_local_config.hpp"
#include "platform/bundle/bundle.hpp"
#include "platform/device/address.hpp"
#include "platform/device/app_info.hpp"
#include "services/device/android_bridge.hpp"
#include "services/device/platform_helper.hpp"

namespace {

namespace fs = std::filesystem;
using GameFrame::Common::AndroidBridgeConfig;
using GameFrame::Common::PlatformHelper;
using GameFrame::Configs::PlatformLocalConfig;
using zs::platform::bundle::Bundle;
using zs::platform::device::IsOpenableAddress;

// Opens the local bundle from the build tree, takes out one record as text and lets the record's
// own FromJson read it. Problems on the way are reported here with the bundle's message and give
// no value, so each test first asserts the text, then the parsed record, and only then looks at
// fields. The two tests share no state, as the bundle is opened again for each record.
std::optional<std::string> ShippedText(const std::string& name)
{
    auto bundle = Bundle::OpenFile(fs::path(ZS_BINARY_DIR) / "StreamingAssets" / "Android" / "local.assetbundle");
    if (!bundle) {
        // Records the failure without ending the function, which a fatal assertion could not do
        // here because it returns void.
        ADD_FAILURE() << bundle.GetError().message;
        return std::nullopt;
    }
    auto text = bundle.Value()->ReadText(name);
    if (!text) {
        ADD_FAILURE() << name << ": " << text.GetError().message;
        return std::nullopt;
    }
    return std::move(text).Value();
}

TEST(ShippedConfigs, PlatformSettingsHoldOpenableAddresses)
{
    const auto text = ShippedText("Platform/Android/PlatformLocalConfig.asset");
    ASSERT_TRUE(text);
    const auto config = PlatformLocalConfig::FromJson(*text);
    ASSERT_TRUE(config) << "the platform settings do not read as their record";
    // Pointers spare copies of the strings and let one loop name the address that failed.
    for (const std::string* address : {&config->storeUrl, &config->storeRateUrl, &config->privacyUrl}) {
        EXPECT_TRUE(IsOpenableAddress(*address)) << '"' << *address << '"';
    }
    // The subject and body contain spaces and an ampersand, so the finished address must still be
    // openable with such characters in its parts.
    EXPECT_TRUE(IsOpenableAddress(PlatformHelper::MailAddress(config->SupportEmail, "Zelto Sudoku", "Hello & thanks")))
        << '"' << config->SupportEmail << '"';
    // Only presence is checked, not the form of the identifiers.
    for (const std::string* id :
         {&config->AdmobAppId, &config->AdmobBannerId, &config->AdmobInterstitialId, &config->AdmobRewardVideoId}) {
        EXPECT_FALSE(id->empty()) << "an ad identifier is missing";
    }
}

TEST(ShippedConfigs, BridgeNamesThisGame)
{
    const auto text = ShippedText("Platform/Android/AndroidBridgeConfig.asset");
    ASSERT_TRUE(text);
    const auto config = AndroidBridgeConfig::FromJson(*text);
    ASSERT_TRUE(config) << "the bridge settings do not read as their record";
    EXPECT_EQ(config->packageName, zs::platform::device::kPackageName);
    // Searches the list for the configured name, so this check holds on its own even if the
    // comparison above fails.
    EXPECT_NE(std::find(config->installedPackages.begin(), config->installedPackages.end(), config->packageName),
              config->installedPackages.end())
        << "the game itself is not among the installed packages";
}

}  // namespace
