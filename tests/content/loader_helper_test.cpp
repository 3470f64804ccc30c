// LoaderHelper lookup: built-ins first, then bundles; remembered places; the same-file rule; unsafe names.
#include "content/loader_helper.hpp"

#include <gtest/gtest.h>

#include "content/file_helper.hpp"
#include "tests/content/support/memory_bundle.hpp"
#include "tests/platform/support/temp_folder.hpp"

namespace GameFrame::Common {
namespace {

using testing::MemoryBundle;

// Checks where LoaderHelper looks for an asset and what it remembers. SetUp writes loose built-in
// files into a temporary folder, and tests add in-memory bundles to the loader. Text shows which
// content was found, while AssetMap shows the bundle a name was last found in. The loader is a
// member and not the shared instance, so bundles and remembered places end with the test.
class LoaderHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write(root / "builtin/Scenes/LoadingScene.prefab", "built-in loading");
        Write(root / "builtin/bg_6.png", "built-in bg");
        // Has the same name as the picture apart from the extension, so a lookup that ignored
        // extensions could return the wrong one.
        Write(root / "builtin/bg_6.json", "a json beside it");
        // Lies one level above the built-ins, exactly where "../secret.txt" would lead.
        Write(root / "secret.txt", "outside the built-ins");
        loader.SetFolders({root / "data", root / "streaming", root / "builtin"});
    }

    static void Write(const std::filesystem::path& file, std::string_view text)
    {
        ASSERT_TRUE(FileHelper::CreateText(file, text).Ok());
    }

    std::string Text(std::string_view name)
    {
        auto asset = loader.GetAsset<TextAsset>(name);
        return asset ? asset->text : "<none>";
    }

    zs::platform::testing::TempFolder root;
    LoaderHelper loader;
};

TEST_F(LoaderHelperTest, BundleAssetsAppearOnlyOnceTheirBundleIsLoaded)
{
    // Asked once before the bundle is there, so the later success also shows that this miss does
    // not stick.
    EXPECT_EQ(Text("Scenes/MainScene.prefab"), "<none>");
    EXPECT_FALSE(loader.IsAssetInMemory("Scenes/MainScene.prefab"));

    loader.Bundles().Add(MemoryBundle::Make("data.assetbundle", {{"Scenes/MainScene.prefab", "main"}}));
    EXPECT_EQ(Text("Scenes/MainScene.prefab"), "main");
    EXPECT_TRUE(loader.IsAssetInMemory("Scenes/MainScene.prefab"));
}

TEST_F(LoaderHelperTest, BuiltInsWinOverBundlesAndPreferTheAskedExtension)
{
    loader.Bundles().Add(MemoryBundle::Make("data.assetbundle",
                                            {{"Scenes/LoadingScene.prefab", "bundled"}, {"bg_6.png", "bundled bg"}}));
    EXPECT_EQ(Text("Scenes/LoadingScene.prefab"), "built-in loading");
    EXPECT_EQ(Text("bg_6.png"), "built-in bg");
    EXPECT_EQ(Text("bg_6.json"), "a json beside it");
    EXPECT_TRUE(loader.AssetMap().empty()) << "built-ins are never remembered as bundle places";
}

TEST_F(LoaderHelperTest, RemembersTheBundleAndForgetsItWhenTheBundleGoes)
{
    // Both bundles hold the same name with different texts, so the text tells which one answered.
    loader.Bundles().Add(MemoryBundle::Make("a.assetbundle", {{"Music/Button.mp3", "from a"}}));
    loader.Bundles().Add(MemoryBundle::Make("b.assetbundle", {{"Music/Button.mp3", "from b"}}));
    EXPECT_EQ(Text("Music/Button.mp3"), "from a") << "bundles are scanned in load order";
    ASSERT_EQ(loader.AssetMap().count("Music/Button.mp3"), 1u);
    EXPECT_EQ(loader.AssetMap().at("Music/Button.mp3").assetBundle, "a.assetbundle");
    // The key keeps the spelling that was asked for, while the stored name here is in lower case,
    // as a direct hit in the bundle records it.
    EXPECT_EQ(loader.AssetMap().at("Music/Button.mp3").assetName, "music/button.mp3");

    // The remembered place now points to a bundle that is gone, so the next lookup has to drop it,
    // scan again and remember the new place.
    ASSERT_TRUE(loader.Bundles().Remove("a.assetbundle"));
    EXPECT_EQ(Text("Music/Button.mp3"), "from b");
    EXPECT_EQ(loader.AssetMap().at("Music/Button.mp3").assetBundle, "b.assetbundle");
}

TEST_F(LoaderHelperTest, FindsAStoredNameThatIsTheSameFile)
{
    // The first entry ends with the same letters as the asked name, but "OtherScenes" is another
    // folder. Only the second matches from a separator on, although it comes later.
    auto bundle = MemoryBundle::Make("data.assetbundle", {{"OtherScenes/MainScene.prefab", "wrong folder"},
                                                          {"Assets/Scenes/MainScene.prefab", "main"}});
    loader.Bundles().Add(std::move(bundle));
    EXPECT_EQ(Text("Scenes/MainScene.prefab"), "main");
    // Found by the same-file rule, the asset is remembered under its full stored name, with its
    // folder and letter case kept.
    EXPECT_EQ(loader.AssetMap().at("Scenes/MainScene.prefab").assetName, "Assets/Scenes/MainScene.prefab");
    EXPECT_TRUE(loader.IsAssetInMemory("Scenes/MainScene.prefab"));
}

TEST_F(LoaderHelperTest, ANameThatOnlyEndsWithTheSameLettersIsNotFound)
{
    loader.Bundles().Add(MemoryBundle::Make("data.assetbundle", {{"OtherScenes/MainScene.prefab", "other"}}));
    EXPECT_EQ(Text("Scenes/MainScene.prefab"), "<none>");
    EXPECT_FALSE(loader.IsAssetInMemory("Scenes/MainScene.prefab"));
}

TEST_F(LoaderHelperTest, ALanguageFileThatNoSourceHasIsNotInMemory)
{
    loader.Bundles().Add(MemoryBundle::Make("local.assetbundle", {{"Localizations/English.json", "{}"}}));
    EXPECT_TRUE(loader.IsAssetInMemory("Localizations/English.json"));
    EXPECT_FALSE(loader.IsAssetInMemory("Localizations/Korean.json"));
    EXPECT_TRUE(loader.IsAssetInMemory("Scenes/LoadingScene.prefab")) << "built-ins count too";
}

TEST_F(LoaderHelperTest, UnsafeNamesFindNothing)
{
    // The bundle holds a plain "secret.txt", so a lookup that merely stripped the leading ".."
    // would find it and fail the test.
    loader.Bundles().Add(MemoryBundle::Make("data.assetbundle", {{"secret.txt", "bundled secret"}}));
    Write(root / "streaming/Android/x.assetbundle", "bundle bytes");
    // Covers parent steps with both kinds of slash, an absolute path, a drive letter, a ".." in
    // the middle and the empty name.
    for (const char* name :
         {"../secret.txt", "..\\secret.txt", "/etc/hostname", "C:/secret.txt", "Scenes/../../secret.txt", ""}) {
        EXPECT_EQ(loader.FindAsset(name), std::nullopt) << name;
        EXPECT_EQ(Text(name), "<none>") << name;
        EXPECT_FALSE(loader.IsAssetInMemory(name)) << name;
        EXPECT_FALSE(loader.IsAtLocal(name)) << name;
    }
    EXPECT_TRUE(loader.IsAtLocal("Android/x.assetbundle"));
    // This leads to the same existing file as the line above, yet the ".." alone is enough to
    // refuse it.
    EXPECT_FALSE(loader.IsAtLocal("Android/../Android/x.assetbundle"));
}

TEST_F(LoaderHelperTest, LocalFilesPreferTheDataFolder)
{
    Write(root / "streaming/Android/local.assetbundle", "shipped");
    EXPECT_EQ(loader.LocalFilePath("Android/local.assetbundle"), root / "streaming/Android/local.assetbundle");
    // Written after the first query, so the changed answer shows that the path is worked out
    // afresh on each call.
    Write(root / "data/Android/local.assetbundle", "refreshed");
    EXPECT_EQ(loader.LocalFilePath("Android/local.assetbundle"), root / "data/Android/local.assetbundle");
    EXPECT_FALSE(loader.IsAtLocal("Android/data.assetbundle"));
}

TEST_F(LoaderHelperTest, GetAssetsKeepsTheOrderAndTheGaps)
{
    loader.Bundles().Add(MemoryBundle::Make("data.assetbundle", {{"one.json", "1"}}));
    auto assets = loader.GetAssets<TextAsset>({"one.json", "missing.json", "bg_6.png"});
    // Stops here if the size is wrong, because the lines below index the result.
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0]->text, "1");
    // A missing asset leaves a null in its place, so results still line up with the names. Callers
    // have to check each entry before using it.
    EXPECT_EQ(assets[1], nullptr);
    EXPECT_EQ(assets[2]->text, "built-in bg");
}

}  // namespace
}  // namespace GameFrame::Common
