// The promotion card as a player meets it: the sample catalogue served by the local catalogue
// server, the card sliding up in each theme, buttons that wait for it, the link opened, the close.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_world.hpp"
#include "moregames/moregame_card.hpp"
#include "moregames/my_moregame_helper.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/random/random.hpp"
#include "platform/script/script.hpp"
#include "platform/store/memory_store.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/text.hpp"
#include "screens/start/moregame_card_look.hpp"
#include "services/ads/interstitial_fallback.hpp"
#include "tests/platform/support/temp_folder.hpp"
#include "tests/play/support/play_bed.hpp"
#include "tools/catalogue/catalogue_server.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace zp = zs::platform;

// Shows the promotion card inside a headless game and plays it by script, once for each theme.
// SetUp wires a game world, opens a game, starts the sample catalogue server and hands the helper
// its services, after which bundles arrive as frames advance. The tests then show the card, run
// tap scripts on it and read back what the callbacks recorded: links opened, starts and closes.
// WaitForBundles has to succeed before a card can be expected, and TearDown takes the helper apart
// before the things it points to.
class MoregameCardTest : public ::testing::TestWithParam<Theme> {
protected:
    void SetUp() override
    {
        auto made = zp::headless::HeadlessHarness::Create();
        ASSERT_TRUE(made) << made.GetError().message;
        harness = std::move(made).Value();
        std::string why;
        // A failed assertion in SetUp makes the framework skip the test body, so the tests can use
        // the harness and the helper without checking them.
        ASSERT_TRUE(PlayBed::Wire(harness->GetWorld(), &why)) << why;
        // The card shows over a game, as it does at the start of one.
        ASSERT_NE(PlayBed::OpenNewGame(SudoDifficulty::Normal, {GetParam(), FontType::Normal}), nullptr);
        harness->Advance(1.5F);
        std::filesystem::create_directories(std::filesystem::path(ZS_BINARY_DIR) / "screens");
        server = zs::tools::CatalogueServer::Start(std::filesystem::path(ZS_BINARY_DIR) / "SampleCatalogue");
        ASSERT_NE(server, nullptr);
        // The client delivers into this queue and the helper gets the same queue below. Nothing in
        // the fixture drains it, so answers are handled only as the harness advances frames.
        http = std::make_unique<zp::http::CurlHttpClient>(queue);
        // The client, queue and store are passed as raw pointers and stay owned by the fixture.
        // Links are recorded in a list instead of being opened, so a test can count them.
        MoregameServices services{http.get(),
                                  &queue,
                                  &store,
                                  data.Path(),
                                  {"device-1", "Android", "1.0.0", "Zelto Sudoku", "com.zelto.sudoku"},
                                  server->ReleaseBase(),
                                  server->TestBase(),
                                  [this](const std::string& link) { opened.push_back(link); },
                                  &PaintMoregameCard};
        // The services go in before Initialized, which needs the client and the addresses to start
        // the download.
        MyMoregameHelper::Configure(std::move(services));
        MyMoregameHelper::Initialized(
            false, PlatformStyle::GooglePlay, [this] { ++starts; }, [this] { ++closes; });
        ASSERT_NE(MyMoregameHelper::Instance(), nullptr);
    }
    void TearDown() override
    {
        // The helper goes first, then its services are cleared, and only then is the client
        // destroyed that they pointed to. The global world is unset last, so the next test cannot
        // find the one that went with this harness.
        MyMoregameHelper::Reset();
        MyMoregameHelper::Configure({});
        http.reset();
        harness.reset();
        GameFrame::Base::GameWorld::Set(nullptr);
    }

    // Frames until every app of the sample catalogue is open; false after a generous while.
    bool WaitForBundles()
    {
        // The limit is in real time because the download is real, while the frames below advance
        // only the game's own clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const char* bundles[] = {"garden_tiles.assetbundle", "word_orchard.assetbundle", "star_patience.assetbundle"};
        for (;;) {
            // Fetched afresh on every round, and a null downloader counts as not ready yet.
            const MoregameDownloader* downloader = MyMoregameHelper::Instance()->Downloader();
            bool all = downloader != nullptr;
            for (const char* name : bundles) {
                all = all && downloader->OpenBundle(name) != nullptr;
            }
            if (all) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // Advancing is the last step of a round, so the bundles are looked at once more after
            // the final frame before giving up.
            harness->Advance(0.05F);
        }
    }
    void Run(const std::string& lines)
    {
        auto commands = zp::script::ParseScript(lines, "card");
        // This assertion leaves only Run, not the calling test, which goes on to its own
        // expectations with no command played.
        ASSERT_TRUE(commands) << commands.GetError().message;
        const auto status = zp::script::RunScript(commands.Value(), *harness, "card");
        EXPECT_TRUE(status) << status.GetError().message;
    }
    zp::Element* Card() { return harness->Find("interstitial_canvas"); }
    std::string ScenarioText() const
    {
        std::ifstream in(std::filesystem::path(ZS_SOURCE_DIR) / "tests" / "scenarios" / "moregame_card.script");
        std::stringstream text;
        text << in.rdbuf();
        std::string script = text.str();
        const std::string theme = ThemeWord(GetParam());
        // Searching from the start each time still ends, because no theme word contains the
        // placeholder. The 7 is the length of "{theme}" with its braces.
        for (auto at = script.find("{theme}"); at != std::string::npos; at = script.find("{theme}")) {
            script.replace(at, 7, theme);
        }
        return script;
    }
    static std::string ThemeWord(Theme theme)
    {
        return theme == Theme::Yellow ? "yellow" : theme == Theme::Night ? "night" : "normal";
    }
    std::string TextAt(std::string_view path)
    {
        zp::Element* element = harness->Find(path);
        auto* text = element != nullptr ? element->GetComponent<zp::Text>() : nullptr;
        // An element that is not there and one without a text both give this marker, so a
        // comparison fails with a readable message instead of a null access.
        return text != nullptr ? text->Content() : "<missing>";
    }

    std::unique_ptr<zp::headless::HeadlessHarness> harness;
    zs::platform::testing::TempFolder data;
    std::unique_ptr<zs::tools::CatalogueServer> server;
    zp::pool::CompletionQueue queue;
    std::unique_ptr<zp::http::CurlHttpClient> http;
    zp::store::MemoryStore store;
    std::vector<std::string> opened;
    int starts = 0;
    int closes = 0;
};

TEST_P(MoregameCardTest, SlidesUpFilledFromTheChosenAppAndOpensItsLinkOnlyOnceArrived)
{
    // No frame has run since Initialized, so no answer can have been handled and there is no app
    // to show.
    EXPECT_FALSE(MyMoregameHelper::Show()) << "nothing is shown before the catalogue has arrived";
    ASSERT_TRUE(WaitForBundles());
    // The fixed seed makes the pick repeatable, yet the title check below accepts any of the three
    // apps, so the test does not depend on which one comes up.
    zp::SharedRandom().Seed(3);
    bool calledBack = false;
    ASSERT_TRUE(MyMoregameHelper::Show([&] { calledBack = true; }));
    // The start callback has to fire within Show itself, since no frame has passed in between.
    EXPECT_EQ(starts, 1);
    ASSERT_NE(Card(), nullptr);
    const std::string title = TextAt("canvas_root/download/game_title");
    EXPECT_TRUE(title == "Garden Tiles" || title == "Word Orchard" || title == "Star Patience") << title;
    EXPECT_EQ(TextAt("canvas_root/download/btn_download/Text"), "Download");

    // The scenario: taps while it slides in, the screenshot, the download button, the close.
    Run(ScenarioText());
    // One link exactly: the taps made while the card was still sliding must have done nothing. The
    // assertion also guards the indexing on the next line.
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the link depends on the app picked.
    EXPECT_EQ(opened[0].rfind("https://play.zelto.example/store/apps/details?id=com.zelto.", 0), 0u) << opened[0];
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(calledBack);
}

TEST_P(MoregameCardTest, IsTheInterstitialsStandInAndClosesByItsCloseButton)
{
    ASSERT_TRUE(WaitForBundles());
    // The card is asked for through the interstitial's fallback and not through the helper. The
    // test registers nothing itself, so this also proves that the wiring is in place by now.
    ASSERT_TRUE(GameFrame::Common::InterstitialFallback::Show());
    ASSERT_NE(Card(), nullptr);
    // The first wait lets the card arrive, since its buttons ignore taps until then, and the
    // second gives it time to leave before it is looked for.
    Run("wait 0.6\ntap canvas_root/btn_close\nwait 1\n");
    EXPECT_EQ(Card(), nullptr);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(closes, 1);
}

// The framework accepts only letters, digits and underscores in these names and needs them to
// differ, as they become the last part of the test name, such as "/Night".
std::string ThemeName(const ::testing::TestParamInfo<Theme>& info)
{
    switch (info.param) {
    case Theme::Yellow: return "Yellow";
    case Theme::Night: return "Night";
    default: return "Normal";
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, MoregameCardTest, ::testing::Values(Theme::Normal, Theme::Yellow, Theme::Night),
                         ThemeName);

}  // namespace
}  // namespace Zelto::Sudoku::testing
