// Content bundles: reading entries from files and bytes, and refusing what is not a sound archive.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bundle/bundle.hpp"
#include "tests/platform/support/zip_maker.hpp"

namespace zs::platform::bundle {
namespace {

using zs::platform::testing::MakeZip;
using zs::platform::testing::TempFolder;

// Builds small zip archives in memory, opens them as bundles and checks both what can be read and
// what is refused. One sample archive serves most tests; it holds text, binary data, a folder
// entry and a name that points outside. Refusal comes at two moments: a broken archive fails on
// opening, while a bad name or damaged data fails only on the read. The error code tells these
// cases apart, so the tests compare codes and use messages only as output.
const std::string kPicture("\x89PNG\r\n\x1a\n\0\0\xff", 11);

std::vector<std::uint8_t> SampleZip()
{
    // "Scenes/" is a folder entry without content, and "../evil.txt" is really stored in the
    // archive, so the lookup tests can show that it is refused and not merely absent.
    return MakeZip({{"Localizations/English.json", "{\"Setting\":\"Settings\"}"},
                    {"Scenes/", ""},
                    {"Scenes/MainScene.prefab", "{}"},
                    {"bg_6.png", kPicture},
                    {"../evil.txt", "outside"}});
}

std::unique_ptr<Bundle> OpenOk(std::vector<std::uint8_t> bytes)
{
    auto bundle = Bundle::OpenBytes(std::move(bytes));
    // The error is asked for only when opening failed. The null returned in that case is caught by
    // the caller's own assertion.
    EXPECT_TRUE(bundle.Ok()) << (bundle ? "" : bundle.GetError().message);
    return bundle ? std::move(bundle).Value() : nullptr;
}

TEST(BundleTest, ListsAndReadsEntriesFromBytes)
{
    auto bundle = OpenOk(SampleZip());
    ASSERT_TRUE(bundle);
    // The names keep the order of the archive. The folder entry is left out, but the outside name
    // is still listed, although it cannot be read.
    EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"Localizations/English.json", "Scenes/MainScene.prefab",
                                                         "bg_6.png", "../evil.txt"}));
    EXPECT_TRUE(bundle->Has("Scenes/MainScene.prefab"));
    EXPECT_FALSE(bundle->Has("Scenes/"));
    // Names are matched with their exact case, on every platform.
    EXPECT_FALSE(bundle->Has("scenes/mainscene.prefab"));
    EXPECT_EQ(bundle->ReadText("Localizations/English.json").Value(), "{\"Setting\":\"Settings\"}");
    auto picture = bundle->ReadBytes("bg_6.png");
    ASSERT_TRUE(picture.Ok());
    // The comparison uses lengths, so the zero bytes in the picture count. Reading it as a C
    // string would stop at the first of them.
    EXPECT_EQ(std::string(picture.Value().begin(), picture.Value().end()), kPicture);
}

TEST(BundleTest, OpensFromAFile)
{
    TempFolder folder;
    auto bytes = SampleZip();
    auto written = fs::WriteFileAtomically(folder / "data.assetbundle", bytes.data(), bytes.size());
    ASSERT_TRUE(written);
    auto bundle = Bundle::OpenFile(folder / "data.assetbundle");
    ASSERT_TRUE(bundle.Ok()) << bundle.GetError().message;
    EXPECT_EQ(bundle.Value()->ReadText("Scenes/MainScene.prefab").Value(), "{}");

    auto missing = Bundle::OpenFile(folder / "local.assetbundle");
    ASSERT_FALSE(missing.Ok());
    // A file that is not there has its own code, distinct from the Corrupt given for one that is
    // no archive.
    EXPECT_EQ(missing.Code(), Errc::NotFound);
}

TEST(BundleTest, RefusesWhatIsNotAWholeArchive)
{
    auto whole = SampleZip();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::string text = "Localizations/English.json is not here";
    // The text row contains a real entry name, so finding a name in the bytes is not enough. A zip
    // ends with the record that leads to its directory, which is why losing a single byte at the
    // end already counts as corrupt.
    const Case cases[] = {
        {"no bytes", {}},
        {"text", std::vector<std::uint8_t>(text.begin(), text.end())},
        {"cut in half", std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2)},
        {"last byte missing", std::vector<std::uint8_t>(whole.begin(), whole.end() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bundle = Bundle::OpenBytes(c.bytes);
        ASSERT_FALSE(bundle.Ok());
        EXPECT_EQ(bundle.Code(), Errc::Corrupt) << bundle.GetError().message;
    }
}

TEST(BundleTest, LookupsThatLeaveTheBundleAreRefused)
{
    auto bundle = OpenOk(SampleZip());
    ASSERT_TRUE(bundle);
    // The name is judged by its form before any lookup: "../evil.txt" is in the archive and
    // "Scenes/../bg_6.png" would lead to a real entry, yet both are unsafe. Only the well-formed
    // name gets as far as NotFound.
    const std::pair<const char*, Errc> cases[] = {
        {"../evil.txt", Errc::UnsafeName},  {"/bg_6.png", Errc::UnsafeName}, {"Scenes/../bg_6.png", Errc::UnsafeName},
        {"..\\evil.txt", Errc::UnsafeName}, {"", Errc::UnsafeName},          {"Music/Button.mp3", Errc::NotFound},
    };
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        auto read = bundle->ReadBytes(name);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.Code(), code);
        // Has answers false for unsafe and absent names alike; the reason comes only from a read.
        EXPECT_FALSE(bundle->Has(name));
    }
}

TEST(BundleTest, DamagedEntryDataIsAnErrorNotGarbage)
{
    const std::string content(500, 'x');
    auto bytes = MakeZip({{"a.txt", content}});
    // The stored data starts after the 30-byte local header and the name.
    bytes[30 + 5 + 100] ^= 0x01;
    // Opening still works because the archive's directory is untouched. The damage shows on
    // reading, where the data no longer fits the CRC-32 that a zip stores for each entry.
    auto bundle = OpenOk(bytes);
    ASSERT_TRUE(bundle);
    auto read = bundle->ReadText("a.txt");
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Code(), Errc::Corrupt) << read.GetError().message;
}

}  // namespace
}  // namespace zs::platform::bundle
