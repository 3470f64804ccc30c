// The checks on names and links that come off the network, the card reader and the weighted pick.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "moregames/moregame_records.hpp"

namespace Zelto::Sudoku {
namespace {

// Checks the plain functions that judge data from the network before anything acts on it: bundle
// names, links, pairs of service addresses, weighted draws and card JSON. Most tests walk a table
// of inputs with the expected verdict, and the trace names the row that failed. No server or
// downloader is involved; the one file read is the shipped settings, which must leave the service
// unset.
TEST(MoregameRecords, OnlyPlainFileNamesAreBundleNames)
{
    // Two dots in a row are refused even inside a name, as in "a..b", while single dots are fine.
    // The zero-byte row gives its length of 3, since a plain literal would end at the zero and
    // test only "a".
    const struct {
        std::string_view name;
        bool safe;
    } cases[] = {{"mahjong.assetbundle", true},
                 {"a.b-c_d", true},
                 {"", false},
                 {".", false},
                 {"..", false},
                 {"a..b", false},
                 {"../x", false},
                 {"x/y", false},
                 {"/abs", false},
                 {"x\\y", false},
                 {"C:x", false},
                 {std::string_view("a\0b", 3), false},
                 {"tab\there", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(IsSafeBundleName(c.name), c.safe);
    }
    // No control character at all, wherever it sits: a name is shown in logs and becomes a file.
    std::vector<char> controls;
    // Covers 0x01 to 0x1F; with 0x7F added below that makes 32 characters. The zero byte has its
    // row in the table above.
    for (char c = 0x01; c < 0x20; ++c) {
        controls.push_back(c);
    }
    controls.push_back(0x7F);
    for (const char c : controls) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
        // Each control is tried at the start, in the middle and at the end, so a check that looks
        // at only one place fails.
        EXPECT_FALSE(IsSafeBundleName(std::string(1, c) + "game.bundle"));
        EXPECT_FALSE(IsSafeBundleName(std::string("game") + c + ".bundle"));
        EXPECT_FALSE(IsSafeBundleName(std::string("game.bundle") + c));
    }
    // The space is 0x20, just after the last low control, and the tilde is 0x7E, just before 0x7F,
    // so a range that is off by one would show here.
    EXPECT_TRUE(IsSafeBundleName("~ game (2).bundle")) << "the printable neighbours of the controls stay allowed";
}

TEST(MoregameRecords, OnlyHttpsOrHttpToThisMachineMayBeOpened)
{
    const struct {
        std::string_view link;
        bool openable;
    } cases[] = {{"https://play.zelto.example/store?id=x", true},
                 {"http://127.0.0.1:8642/files/moregames/x", true},
                 {"http://localhost/x", true},
                 {"https://", false},
                 {"http://example.com/x", false},
                 {"http://127.0.0.1.evil.example/x", false},
                 {"http://user@127.0.0.1/x", false},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"market://details?id=x", false},
                 {"https://zelto.example/a b", false},
                 {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.link));
        EXPECT_EQ(IsOpenableLink(c.link), c.openable);
    }
}

TEST(MoregameRecords, AServiceIsUsedOnlyWithTwoOpenableAddressesAndUnsetMeansNone)
{
    // Unset needs both addresses empty. One empty or one unacceptable address makes the pair
    // Unsafe, as in the last row, where the test address alone would pass.
    const struct {
        const char* release;
        const char* test;
        AddressPair expected;
    } cases[] = {{"https://a.example/release/moregames/", "http://127.0.0.1:8642/test/moregames/", AddressPair::Usable},
                 {"", "", AddressPair::Unset},
                 {"https://a.example/release/moregames/", "", AddressPair::Unsafe},
                 {"http://a.example/release/moregames/", "https://a.example/test/moregames/", AddressPair::Unsafe}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.release) + " | " + c.test);
        EXPECT_EQ(ServiceAddresses(c.release, c.test), c.expected);
    }
}

// The shipped settings name no catalogue service, so a default run starts no download that can
// only fail and retry.
TEST(MoregameRecords, TheShippedSettingsConfigureNoCatalogueService)
{
    std::ifstream file(std::string(ZS_SOURCE_DIR) + "/assets/local/Platform/Android/PlatformLocalConfig.asset");
    // The last argument turns exceptions off, so a missing or broken file gives a discarded value,
    // which the object check then catches.
    const auto json = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(json.is_object());
    // The fallback "?" is not empty, so a key that is missing from the settings cannot pass as
    // unset. Both keys must be there with empty values.
    EXPECT_EQ(ServiceAddresses(json.value("MoregamesReleaseURL", "?"), json.value("MoregamesTestURL", "?")),
              AddressPair::Unset);
}

TEST(MoregameRecords, WeightsOneAndThreeSplitTheDrawsOneToThree)
{
    const std::vector<std::int32_t> weights = {1, 3};
    EXPECT_EQ(PickWeighted(weights, 0), 0u);
    // A draw equal to a running sum still belongs to that weight. The sums here are 1 and 4, so 1
    // picks the first entry and 2 is the lowest draw that picks the second.
    EXPECT_EQ(PickWeighted(weights, 1), 0u);
    EXPECT_EQ(PickWeighted(weights, 2), 1u);
    EXPECT_EQ(PickWeighted(weights, 3), 1u);
    // A draw past the sum, or no weight at all, falls back to the first.
    EXPECT_EQ(PickWeighted(weights, 99), 0u);
    EXPECT_EQ(PickWeighted({0, 0}, 0), 0u);
}

TEST(MoregameRecords, ACardReadsItsFieldsAndRefusesFieldsOfTheWrongKind)
{
    // The unknown field "extra" is ignored, whatever its kind, so a catalogue can carry more than
    // this reader knows.
    const auto card = ReadMoregameConfig(
        R"({"identifier":"com.zelto.mahjong","game_link":"https://x","game_icon":"i.png","game_feature":"f.png",
            "game_title":"Mahjong","game_description":"Tiles","weights":2,"extra":[1]})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->game_title, "Mahjong");
    EXPECT_EQ(card->game_feature, "f.png");
    EXPECT_EQ(card->weights, 2);
    EXPECT_FALSE(ReadMoregameConfig(R"({"game_title":7})"));
    EXPECT_FALSE(ReadMoregameConfig(R"({"weights":-1})"));
    EXPECT_FALSE(ReadMoregameConfig("[]"));
    // One character over the limit, so the longest field allowed is exactly kLongestField.
    EXPECT_FALSE(ReadMoregameConfig(R"({"game_link":")" + std::string(kLongestField + 1, 'x') + "\"}"));
}

}  // namespace
}  // namespace Zelto::Sudoku
