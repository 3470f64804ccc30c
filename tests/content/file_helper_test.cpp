// FileHelper: the same-file rule, extension-less names and whole-file reads and writes.
#include "content/file_helper.hpp"

#include <gtest/gtest.h>

#include "tests/platform/support/temp_folder.hpp"

namespace GameFrame::Common {
namespace {

// Checks FileHelper on plain names and on real files. The same-file rule is driven by a table of
// path pairs, while the remaining tests call the other helpers directly, using a temporary folder
// of their own where files are needed. Failures are expected as return values: an empty text, a
// false, or a status that is not Ok.
struct SameFileCase {
    const char* path1;
    const char* path2;
    bool same;
};

class SameFileTest : public ::testing::TestWithParam<SameFileCase> {};

// The rule has to be symmetric, as callers may pass the stored name or the asked name first.
TEST_P(SameFileTest, MatchesInBothOrders)
{
    const SameFileCase& c = GetParam();
    EXPECT_EQ(FileHelper::IsSameFile(c.path1, c.path2), c.same) << c.path1 << " vs " << c.path2;
    EXPECT_EQ(FileHelper::IsSameFile(c.path2, c.path1), c.same) << c.path2 << " vs " << c.path1;
}

// One path may be the tail of the other, but only from a separator on: "a/b.png" matches "b.png",
// while "ab.png" does not. Letter case, backslashes and doubled slashes make no difference. Two
// different folders do not match, and an empty path matches only another empty one.
INSTANTIATE_TEST_SUITE_P(
    Paths, SameFileTest,
    ::testing::Values(SameFileCase{"a/b.png", "b.png", true}, SameFileCase{"ab.png", "b.png", false},
                      SameFileCase{"Android/local.assetbundle", "local.assetbundle", true},
                      SameFileCase{"Android\\LOCAL.assetbundle", "local.assetbundle", true},
                      SameFileCase{"Android//local.assetbundle", "android/local.assetbundle", true},
                      SameFileCase{"mylocal.assetbundle", "local.assetbundle", false},
                      SameFileCase{"Local.AssetBundle", "local.assetbundle", true},
                      SameFileCase{"x/data.assetbundle", "y/data.assetbundle", false}, SameFileCase{"", "", true},
                      SameFileCase{"a.png", "", false}));

TEST(FileHelperTest, NameWithoutExtensionKeepsTheFolder)
{
    EXPECT_EQ(FileHelper::GetFileNameWithoutExtension("Scenes/MainScene.prefab"), "Scenes/MainScene");
    EXPECT_EQ(FileHelper::GetFileNameWithoutExtension("bg_6.png"), "bg_6");
    // Only a dot in the last part counts, so the dot in the folder "a.b" stays.
    EXPECT_EQ(FileHelper::GetFileNameWithoutExtension("a.b/c"), "a.b/c");
    // A leading dot starts a hidden name and not an extension, so nothing is cut off.
    EXPECT_EQ(FileHelper::GetFileNameWithoutExtension("Music/.hidden"), "Music/.hidden");
}

TEST(FileHelperTest, ReadTextOfAMissingFileIsEmpty)
{
    zs::platform::testing::TempFolder folder;
    // A missing file and an empty one read alike; Exists is what tells them apart.
    EXPECT_EQ(FileHelper::ReadText(folder.Path(), "missing.txt"), "");
    EXPECT_FALSE(FileHelper::Exists(folder.Path(), "missing.txt"));
}

TEST(FileHelperTest, CreateTextMakesTheFolderAndReplacesTheFile)
{
    zs::platform::testing::TempFolder folder;
    // Neither "new" nor "deeper" exists yet, so the first write has to create both.
    const auto file = folder / "new/deeper/set.json";
    ASSERT_TRUE(FileHelper::CreateText(file, "first").Ok());
    ASSERT_TRUE(FileHelper::CreateText(file, "second").Ok());
    EXPECT_EQ(FileHelper::ReadText(folder.Path(), "new/deeper/set.json"), "second");
    EXPECT_TRUE(FileHelper::Exists(folder.Path(), "new/deeper/set.json"));

    ASSERT_TRUE(FileHelper::DeleteFile(file).Ok());
    EXPECT_FALSE(FileHelper::Exists(folder.Path(), "new/deeper/set.json"));
    EXPECT_TRUE(FileHelper::DeleteFile(file).Ok()) << "deleting a missing file is not a failure";
}

TEST(FileHelperTest, NamesThatLeaveTheFolderAreRefused)
{
    zs::platform::testing::TempFolder folder;
    const std::uint8_t byte = 7;
    // The folder "inner" does not exist before this call; saving creates it.
    ASSERT_TRUE(FileHelper::SaveBytes(folder / "inner", "kept.bin", {&byte, 1}).Ok());
    EXPECT_TRUE(FileHelper::Exists(folder / "inner", "kept.bin"));
    EXPECT_FALSE(FileHelper::SaveBytes(folder / "inner", "../escaped.bin", {&byte, 1}).Ok());
    // Looks where the refused name would have landed, one level above "inner".
    EXPECT_FALSE(FileHelper::Exists(folder.Path(), "escaped.bin"));
    // This name leads back to a file that does exist. It is refused for its "..", not for where it
    // ends up.
    EXPECT_FALSE(FileHelper::Exists(folder / "inner", "../inner/kept.bin"));
    // Joining a folder with an absolute path drops the folder, so without the check this would
    // read the system's own file.
    EXPECT_EQ(FileHelper::ReadText(folder / "inner", "/etc/hostname"), "");
}

}  // namespace
}  // namespace GameFrame::Common
