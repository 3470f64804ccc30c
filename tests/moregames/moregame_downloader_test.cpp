// The catalogue and bundle download against the local catalogue server: the first run and its cache,
// a second run that reuses what is current, the installed-package filter, the retries with their
// delays and tags, and hostile catalogues and answers that change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "tests/moregames/catalogue_bed.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace fs = std::filesystem;
using Release = zs::tools::CatalogueServer::Release;

// Runs the downloader through whole sessions against the local server and checks what it asks for,
// what it keeps on disk and when it tries again. In release mode each item takes two requests, one
// that answers with an address and one that fetches the file from there. The bundles follow the
// catalogue one after another in its order, so most tests wait for chess, the last that can be
// promoted, to know that the others are done. A failure stores a wait, and the request made after
// it carries a tag naming what went wrong.
constexpr const char* kTwoApps = R"({"packages":[
  {"identifier":"com.zelto.mahjong","hash_code":"m1","asset_bundle":"mahjong.assetbundle","weights":1},
  {"identifier":"com.zelto.solitaire","hash_code":"s1","asset_bundle":"solitaire.assetbundle","weights":3},
  {"identifier":"com.zelto.chess","hash_code":"c1","asset_bundle":"chess.assetbundle","weights":2},
  {"identifier":"com.zelto.sudoku.assetbundle","hash_code":"o1","asset_bundle":"own.assetbundle","weights":5},
  {"identifier":"com.zelto.sudoku","hash_code":"o1","asset_bundle":"own.assetbundle","weights":5}]})";

std::set<std::string> FilesUnder(const fs::path& folder)
{
    std::set<std::string> files;
    // The walk yields folders as well as files, so a newly made folder also shows up in the set,
    // as a path relative to the starting folder.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files.insert(fs::relative(entry.path(), folder).string());
    }
    return files;
}

class MoregameDownloaderTest : public CatalogueBed {
protected:
    void SetUp() override
    {
        CatalogueBed::SetUp();
        // Of the five entries three can be promoted. The last two name the game itself, with and
        // without the bundle ending, and their file is never served, so trying to fetch it would
        // show up as a retry.
        ServeCatalogue(kTwoApps);
        ServeApp("mahjong.assetbundle", "com.zelto.mahjong", "Mahjong");
        ServeApp("solitaire.assetbundle", "com.zelto.solitaire", "Solitaire");
        ServeApp("chess.assetbundle", "com.zelto.chess", "Chess");
    }
    std::vector<std::string> CatalogueIds() const
    {
        std::vector<std::string> ids;
        // Usable only after Open, as there is no downloader before that.
        for (const auto& p : *downloader->Catalogue()) {
            ids.push_back(p.identifier);
        }
        return ids;
    }
};

TEST_F(MoregameDownloaderTest, AFirstRunFetchesTheCatalogueAndEveryBundleAndCachesThemWithTheirTags)
{
    Open(false, {"com.zelto.chess"});
    // With chess installed, solitaire is the last bundle to fetch, so once it is open the mahjong
    // bundle must be complete too.
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("solitaire.assetbundle"); }));
    // Installed on the device, or the game itself: never promoted.
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"com.zelto.mahjong", "com.zelto.solitaire"}));
    EXPECT_TRUE(IsOpen("mahjong.assetbundle"));
    EXPECT_FALSE(IsOpen("moregames.assetbundle"));
    // The tag file holds the hash_code from the catalogue. It is what a later run compares to
    // decide whether the cached bundle is still current.
    EXPECT_EQ(ReadFile(DataFolder() / "GooglePlay" / "mahjong.assetbundle.txt"), "m1");
    EXPECT_EQ(ReadFile(DataFolder() / "GooglePlay" / "solitaire.assetbundle.txt"), "s1");
    // The cache holds the archive byte for byte as served, not its unpacked contents.
    EXPECT_EQ(ReadFile(DataFolder() / "GooglePlay" / "solitaire.assetbundle"),
              ReadFile(Served() / "solitaire.assetbundle"));
    // The catalogue is fetched on every run and never kept.
    EXPECT_FALSE(fs::exists(DataFolder() / "GooglePlay" / "moregames.assetbundle"));
    // A failed request would have left a wait here, so the whole run went through at the first
    // attempt.
    EXPECT_TRUE(waits.empty());

    const auto requests = server->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].path, "/release/moregames/GooglePlay/moregames.assetbundle");
    const auto playerId = store.Get(kPlayerIdKey);
    // Two checks in one: that reading the store worked and that a value was there. The store began
    // empty, so the downloader made this id itself during the run.
    ASSERT_TRUE(playerId && playerId.Value());
    EXPECT_EQ(playerId.Value()->size(), 36u);
    const struct {
        const char* header;
        std::string value;
    } headers[] = {{"___did", "device-1"}, {"___pid", *playerId.Value()}, {"___pf", "Android"}, {"___cv", "1.0.0"},
                   {"___sv", "1"},         {"___aid", "Zelto Sudoku"},    {"___pp", ""},        {"___tag", ""}};
    for (const auto& h : headers) {
        SCOPED_TRACE(h.header);
        // The tag is empty here because nothing has failed yet. The retry tests below check what
        // it holds after a failure.
        EXPECT_EQ(requests[0].Header(h.header), h.value);
    }
    // The second step: the file is fetched from the address that the release answer gave.
    EXPECT_EQ(requests[1].path, "/files/moregames/GooglePlay/moregames.assetbundle");
}

TEST_F(MoregameDownloaderTest, ASecondRunReusesBundlesWhoseTagMatchesAndRefetchesChangedOnes)
{
    Open();
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("chess.assetbundle"); }));
    const std::string playerId = *store.Get(kPlayerIdKey).Value();

    std::string changed = kTwoApps;
    // The search includes the quotes, so only the hash value can match. Those 4 characters are
    // swapped for 4 others and the rest of the catalogue stays as it was.
    changed.replace(changed.find("\"s1\""), 4, "\"s2\"");
    ServeCatalogue(changed);
    ServeApp("solitaire.assetbundle", "com.zelto.solitaire", "Solitaire Two");
    // The server's list keeps growing across both runs, so this count marks where the second one
    // begins.
    const std::size_t before = server->Requests().size();
    Open();
    // A tag file that is missing or still reads "s1" keeps the pump going. Once it reads "s2" the
    // new bundle has replaced the old one in the cache.
    ASSERT_TRUE(PumpUntil([&] {
        return fs::exists(DataFolder() / "GooglePlay" / "solitaire.assetbundle.txt") &&
               ReadFile(DataFolder() / "GooglePlay" / "solitaire.assetbundle.txt") == "s2";
    }));
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("solitaire.assetbundle"); }));
    EXPECT_TRUE(IsOpen("mahjong.assetbundle"));
    EXPECT_TRUE(IsOpen("chess.assetbundle"));
    // The title is read from inside the opened bundle, which proves that the new content is in use
    // and not just a new tag beside old bytes.
    const auto card = downloader->OpenBundle("solitaire.assetbundle")->LoadAsset("GooglePlay.json");
    ASSERT_TRUE(card);
    EXPECT_NE(std::string(card->begin(), card->end()).find("Solitaire Two"), std::string::npos);

    std::vector<std::string> second;
    const auto all = RequestedPaths();
    second.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    // Two requests for the catalogue and two for solitaire. Mahjong and chess cause none, since
    // "m1" and "c1" still match their cached tags.
    EXPECT_EQ(second, (std::vector<std::string>{"/release/moregames/GooglePlay/moregames.assetbundle",
                                                "/files/moregames/GooglePlay/moregames.assetbundle",
                                                "/release/moregames/GooglePlay/solitaire.assetbundle",
                                                "/files/moregames/GooglePlay/solitaire.assetbundle"}));
    // The id comes from the store on the second run, so the service sees the same player again.
    EXPECT_EQ(*store.Get(kPlayerIdKey).Value(), playerId);
}

TEST_F(MoregameDownloaderTest, AWithheldAddressAndAnUnreachableServiceAreRetriedWithTheirTagsAndGrowingWaits)
{
    server->SetRelease(Release::Withhold);
    Open();
    ASSERT_TRUE(PumpUntilWaiting(1));
    // The first retry delay, as DelayFor(1) gives it. The test never waits for it, because
    // FireWait runs the callback at once.
    EXPECT_EQ(waits[0].seconds, 15.0F);
    // The catalogue can be read even before one has arrived, and is then empty, not null.
    EXPECT_TRUE(downloader->Catalogue()->empty());

    server->SetRelease(Release::Unavailable);
    FireWait();
    // Waiting for a count of 1 again is right, because FireWait removed the first entry. The new
    // one is therefore at index 0 as well.
    ASSERT_TRUE(PumpUntilWaiting(1));
    EXPECT_EQ(waits[0].seconds, 21.0F);
    server->SetRelease(Release::Answer);
    FireWait();
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("chess.assetbundle"); }));

    const auto requests = server->Requests();
    // Neither failure gave an address, so no file request comes in between and the first three
    // requests are the three tries for the catalogue.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0].Header("___tag"), "");
    // A tag describes the failure before it: the withheld address of request 0 is reported by
    // request 1, and the unavailable service met by request 1 is reported by request 2.
    EXPECT_EQ(requests[1].Header("___tag"), "shield user");
    EXPECT_EQ(requests[2].Header("___tag"), "connect error");
    // Still 2 after every bundle has arrived, so a success does not set the count back.
    EXPECT_EQ(downloader->DelayNumber(), 2);
}

TEST(MoregameRetryDelay, GrowsFromFifteenSecondsToFiveMinutesAndStaysThere)
{
    // The values follow 12 plus 3 to the power n: 12 + 3 = 15, 12 + 9 = 21, 12 + 27 = 39, up to 12
    // + 243 = 255. The sixth would be 12 + 729 = 741 and is held at 300.
    const float expected[] = {15, 21, 39, 93, 255, 300, 300, 300};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(MoregameDownloader::DelayFor(n), expected[n - 1]);
    }
    // Three to this power is far beyond what a float can hold, so the cap has to work for a huge
    // count too.
    EXPECT_EQ(MoregameDownloader::DelayFor(1'000'000), 300.0F);
}

TEST_F(MoregameDownloaderTest, TheTestEndpointServesFilesDirectlyWithoutHeaders)
{
    Open(true);
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("chess.assetbundle"); }));
    const auto paths = RequestedPaths();
    ASSERT_FALSE(paths.empty());
    // The file is asked for straight away, with no release request before it to look up an
    // address.
    EXPECT_EQ(paths[0], "/test/moregames/GooglePlay/moregames.assetbundle");
    EXPECT_TRUE(server->Requests()[0].Header("___did").empty());
}

TEST_F(MoregameDownloaderTest, HostileCatalogueEntriesAreLeftOutAndNothingIsWrittenOutsideTheFolder)
{
    ServeCatalogue(R"({"packages":[
      {"identifier":"a","hash_code":"1","asset_bundle":"../escape.assetbundle","weights":1},
      {"identifier":"b","hash_code":"1","asset_bundle":"GooglePlay/../../x","weights":1},
      {"identifier":"c","hash_code":"1","asset_bundle":"sub/dir.assetbundle","weights":1},
      {"identifier":"d","hash_code":"1","asset_bundle":"back\\slash","weights":1},
      {"identifier":"e","hash_code":"1","asset_bundle":"C:evil","weights":1},
      {"identifier":"f","hash_code":"1","asset_bundle":"nul\u0000byte","weights":1},
      {"identifier":"g","hash_code":"1","asset_bundle":"","weights":1},
      {"identifier":"h","hash_code":"1","asset_bundle":"neg.assetbundle","weights":-4},
      {"identifier":"i","hash_code":"1","asset_bundle":"huge.assetbundle","weights":1099511627776},
      {"identifier":"j","hash_code":"1","asset_bundle":"float.assetbundle","weights":1.5},
      {"identifier":"com.zelto.mahjong","hash_code":"m1","asset_bundle":"mahjong.assetbundle","weights":2}]})");
    // Taken after serving and before Open, so the difference later holds only what the download
    // itself created.
    const auto outside = FilesUnder(root.Path());
    Open();
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("mahjong.assetbundle"); }));
    // Bad entries are dropped one by one; they do not make the whole catalogue invalid.
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"com.zelto.mahjong"}));
    auto after = FilesUnder(root.Path());
    std::set<std::string> added;
    // This algorithm needs both ranges sorted, which the sets guarantee. It looks at the whole
    // temporary folder, so a file that climbed out of the data folder would be found.
    std::set_difference(after.begin(), after.end(), outside.begin(), outside.end(), std::inserter(added, added.end()));
    EXPECT_EQ(added, (std::set<std::string>{"data/GooglePlay", "data/GooglePlay/mahjong.assetbundle",
                                            "data/GooglePlay/mahjong.assetbundle.txt"}));
}

TEST_F(MoregameDownloaderTest, AThousandEntriesOrAnUnreadableCatalogueChangeNothing)
{
    std::string many = R"({"packages":[)";
    // Far more entries than are kept: the list is cut at kMostPackages and the rest ignored. Their
    // bundle is never served, so the test waits only for the catalogue to be read.
    for (int k = 0; k < 5000; ++k) {
        many += (k ? "," : "") + std::string(R"({"identifier":"x)") + std::to_string(k) +
                R"(","hash_code":"1","asset_bundle":"missing.assetbundle","weights":1})";
    }
    many += "]}";
    const struct {
        const char* name;
        std::string catalogue;
        std::size_t kept;
    } cases[] = {{"thousands", many, kMostPackages}, {"not json", "{\"packages\":[", 0}, {"not a list", "[]", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServeCatalogue(c.catalogue);
        // Drops waits left by the previous case, whose callbacks belong to a downloader that Open
        // is about to replace.
        waits.clear();
        Open();
        // A catalogue that cannot be parsed also counts as read, with nothing kept, so the pump
        // ends for all the cases.
        ASSERT_TRUE(PumpUntil([&] { return downloader->CatalogueRead(); }));
        EXPECT_EQ(downloader->Catalogue()->size(), c.kept);
    }
}

TEST_F(MoregameDownloaderTest, AnswersThatAreNotSafeAddressesOrBundlesAreRefusedAndRetried)
{
    // Two kinds of failure: an answer that arrives but holds no acceptable address is tagged
    // "shield user", while an empty body, one over the limit or a refused redirect is tagged
    // "connect error". The oversized body is one byte past kLargestAnswer, the smallest that must
    // fail.
    const struct {
        const char* name;
        zs::tools::CatalogueServer::Response answer;
        const char* tag;
    } cases[] = {
        {"a file address", {200, R"({"Url":"file:///etc/passwd"})", "application/json"}, "shield user"},
        {"plain http elsewhere",
         {200, R"({"Url":"http://example.com/x.assetbundle"})", "application/json"},
         "shield user"},
        {"another scheme", {200, R"({"Url":"ftp://127.0.0.1/x"})", "application/json"}, "shield user"},
        {"no Url", {200, R"({"url":"https://zelto.example/x"})", "application/json"}, "shield user"},
        {"not json", {200, "<html>", "text/html"}, "shield user"},
        {"empty body", {200, "", "text/plain"}, "connect error"},
        {"too large", {200, std::string(kLargestAnswer + 1, ' '), "text/plain"}, "connect error"},
        // The device-id headers must not follow a redirect to a host the address rule refuses.
        {"a redirect elsewhere", {302, "http://203.0.113.9/steal", "text/plain"}, "connect error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied so that the handler owns its answer, as the server keeps the handler beyond this
        // statement.
        const auto answer = c.answer;
        server->SetOverride([answer](const zs::tools::CatalogueServer::Request& request)
                                -> std::optional<zs::tools::CatalogueServer::Response> {
            // Only release requests get the bad answer; an empty result lets the server reply as
            // usual. From the second case on the bundles are already cached, but the catalogue is
            // requested on every run, so the bad answer is still met.
            if (request.path.rfind("/release/", 0) == 0) {
                return answer;
            }
            return std::nullopt;
        });
        waits.clear();
        Open();
        ASSERT_TRUE(PumpUntilWaiting(1));
        // Lifted before the wait is fired, so that the retry gets a good answer and the run can
        // finish.
        server->SetOverride({});
        FireWait();
        ASSERT_TRUE(PumpUntil([&] { return IsOpen("chess.assetbundle"); }));
        const auto requests = server->Requests();
        // The list holds the requests of earlier cases too, so the search runs from the end. The
        // latest catalogue request is the retry, and its tag names the failure this case caused.
        const auto last_release = std::find_if(requests.rbegin(), requests.rend(), [](const auto& r) {
            return r.path == "/release/moregames/GooglePlay/moregames.assetbundle";
        });
        ASSERT_NE(last_release, requests.rend());
        EXPECT_EQ(last_release->Header("___tag"), c.tag);
        // The file address must not have been turned into a request of any kind.
        EXPECT_FALSE(std::any_of(requests.begin(), requests.end(),
                                 [](const auto& r) { return r.path.find("passwd") != std::string::npos; }));
    }
}

TEST_F(MoregameDownloaderTest, ABundleThatIsNotAnArchiveIsRetriedAndNeverCached)
{
    // Mahjong comes first in the catalogue, so this failure is met before the other bundles are
    // fetched.
    ServeBytes("mahjong.assetbundle", std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'z', 'i', 'p'});
    Open();
    ASSERT_TRUE(PumpUntilWaiting(1));
    EXPECT_FALSE(IsOpen("mahjong.assetbundle"));
    EXPECT_FALSE(fs::exists(DataFolder() / "GooglePlay" / "mahjong.assetbundle"));
    // The tag must be missing as well: a leftover "m1" would match the catalogue on the next run
    // and make the bundle look current.
    EXPECT_FALSE(fs::exists(DataFolder() / "GooglePlay" / "mahjong.assetbundle.txt"));
    ServeApp("mahjong.assetbundle", "com.zelto.mahjong", "Mahjong");
    FireWait();
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("chess.assetbundle"); }));
    // Chess being last shows that the failed bundle is retried in its place and the rest of the
    // list follows it.
    EXPECT_EQ(server->Requests().back().path, "/files/moregames/GooglePlay/chess.assetbundle");
    const auto requests = server->Requests();
    // Searches all the requests because the tag belongs to the retry, which is neither the first
    // nor the last of them.
    const auto retried = std::find_if(requests.begin(), requests.end(),
                                      [](const auto& r) { return r.Header("___tag") == "decompress error"; });
    EXPECT_NE(retried, requests.end());
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
