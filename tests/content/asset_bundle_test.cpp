// AssetBundle name matching over a real zip archive.
#include "content/asset_bundle.hpp"

#include <gtest/gtest.h>

#include "tests/platform/support/zip_maker.hpp"

namespace GameFrame::Common {
namespace {

std::string AsText(const std::optional<AssetBytes>& bytes)
{
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

TEST(ZipAssetBundleTest, MatchesFullAndBareNamesIgnoringCase)
{
    // "Scenes/" is a folder entry and must not appear among the assets. Two entries share a bare
    // name, so stored order has to decide.
    auto archive = zs::platform::bundle::Bundle::OpenBytes(zs::platform::testing::MakeZip(
        {{"Scenes/", ""}, {"Scenes/MainScene.prefab", "main"}, {"Other/MainScene.prefab", "second"}}));
    ASSERT_TRUE(archive.Ok());
    ZipAssetBundle bundle("data.assetbundle", std::move(archive).Value());

    EXPECT_EQ(bundle.GetAllAssetNames(),
              (std::vector<std::string>{"Scenes/MainScene.prefab", "Other/MainScene.prefab"}));
    EXPECT_TRUE(bundle.Contains("scenes/mainscene.prefab"));
    EXPECT_TRUE(bundle.Contains("MAINSCENE.PREFAB"));
    // The extension is part of the name, and an empty name matches nothing.
    EXPECT_FALSE(bundle.Contains("Scenes/MainScene"));
    EXPECT_FALSE(bundle.Contains(""));
    EXPECT_EQ(AsText(bundle.LoadAsset("other/mainscene.prefab")), "second");
    EXPECT_EQ(AsText(bundle.LoadAsset("mainscene.prefab")), "main") << "a bare name means the first stored";
    EXPECT_EQ(AsText(bundle.LoadAsset("missing.prefab")), "<none>");
}

}  // namespace
}  // namespace GameFrame::Common
