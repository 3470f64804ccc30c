// The settings menu panel: it pauses the game under it and resumes it when it closes without a
// choice; a choice that opens a screen leaves that screen to resume; the two web pages open only
// through the address opener, and only when they are web addresses; rating ends the prompt.
#include <gtest/gtest.h>

#include <memory>

#include "content/configs/config_manager.hpp"
#include "content/loader_helper.hpp"
#include "platform/device/address.hpp"
#include "platform/view/text.hpp"
#include "records/root/game_data.hpp"
#include "scenes/esc_input_manager.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/options/small_setting.hpp"
#include "services/device/platform_helper.hpp"
#include "tests/screens/options/options_fixture.hpp"

namespace Zelto::Sudoku::testing {
namespace {

using GameFrame::Common::PlatformHelper;
using GameFrame::Configs::ConfigManager;
using GameFrame::ESC::EscInputManager;

// Drives the menu panel over a running game and over the home screen, and watches the game state,
// the top scene, the back-key list and the addresses handed out. A recording opener stands in for
// the platform's one, so a test reads which pages would have opened. The opener and the
// configuration source belong to process-wide singletons, so TearDown has to put both back before
// the next test.
class SmallSettingTest : public OptionsTest {
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        PlatformHelper::SetAddressOpener(opener);
    }
    void TearDown() override
    {
        // Drops the source that UsePages may have installed; otherwise the replaced pages would
        // leak into later tests.
        ConfigManager::Instance().SetSource(nullptr);
        PlatformHelper::SetAddressOpener(std::make_shared<zs::platform::device::LoggingAddressOpener>());
        OptionsTest::TearDown();
    }
    // The shipped configuration, with the platform settings' two web pages replaced.
    static void UsePages(std::string privacy, std::string rate)
    {
        // The addresses are captured by value because the source is called after UsePages has
        // returned.
        ConfigManager::Instance().SetSource([privacy, rate](std::string_view name) -> std::optional<std::string> {
            // Only this asset is replaced; other names fall through to the loader, and an asset it
            // cannot find becomes nullopt.
            if (name == "Platform/Android/PlatformLocalConfig.asset") {
                return R"({"storeUrl": "https://zelto.example/store", "storeRateUrl": ")" + rate +
                       R"(", "privacyUrl": ")" + privacy + R"("})";
            }
            auto asset = GameFrame::Common::LoaderHelper::Instance().GetAsset<GameFrame::Common::TextAsset>(name);
            return asset ? std::optional<std::string>(asset->text) : std::nullopt;
        });
    }
    // Looks the panel up by name in the live back-key list, which tells whether a back press could
    // still reach it.
    static bool PanelEscRegistered()
    {
        for (const auto& action : EscInputManager::Instance().esc_list) {
            if (action.name == SmallSetting::kEscName) {
                return true;
            }
        }
        return false;
    }
    GameState State() const { return PlayData::Instance().gameState; }

    // Each test gets its own fixture object and so a new opener, whose list starts empty.
    std::shared_ptr<zs::platform::device::LoggingAddressOpener> opener =
        std::make_shared<zs::platform::device::LoggingAddressOpener>();
};

TEST_F(SmallSettingTest, TheGearPausesTheGameAndClosingWithoutAChoiceResumesIt)
{
    OpenGame();
    Gear();
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_TRUE(PanelEscRegistered());
    EXPECT_EQ(TextAt("ShowArea/Set/Text"), "Settings");
    EXPECT_EQ(TextAt("ShowArea/Evaluate/Text"), "Rate Us");
    EXPECT_FLOAT_EQ(Find("SmallSetting/Back")->Rect().LocalScale().x, 1.0F) << "the card has grown";

    Run("tap 540 1800\nwait 0.3\n");  // outside the card
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_FALSE(PanelEscRegistered()) << "the back key no longer reaches a closed panel";

    // A second round over the same game closes with the back key, since the tap outside and the
    // key are separate ways out.
    Gear();
    Run("back\nwait 0.3\n");
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(TopClass(), "PlayScene") << "the back key closed the panel, not the game";
}

TEST_F(SmallSettingTest, ATapOnTheCardItselfKeepsThePanelOpen)
{
    OpenGame();
    Gear();
    zs::platform::Element* card = Find("SmallSetting/Back");
    ASSERT_NE(card, nullptr);
    // A point 8 units in from two edges of the card, converted to screen coordinates because TapAt
    // works on the screen.
    const auto bottom_right = card->Rect().LocalToScreen(
        {card->Rect().LocalRect().Right() - 8, card->Rect().LocalRect().y + 8});
    harness->TapAt(bottom_right);
    Advance(0.3F);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(State(), GameState::Pause);
}

TEST_F(SmallSettingTest, TapsDuringTheOpeningAreIgnored)
{
    OpenGame();
    // Gear is not used here: it waits 0.3 seconds, by which time the card has finished growing.
    Run("tap TopArea/SetButton\nwait 0.1\n");  // the click's sound, then the panel opens
    ASSERT_TRUE(PanelOpen());
    Run("tap ShowArea/Set\nwait 0.6\n");  // while the card is still growing
    // Had the tap counted, the 0.6 seconds would have been enough to close the panel and open the
    // settings screen, as Gear("Set") does.
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(TopClass(), "PlayScene");
}

TEST_F(SmallSettingTest, SettingsKeepTheGamePausedUntilTheirScreenCloses)
{
    OpenGame();
    Gear("Set");
    EXPECT_FALSE(PanelOpen());
    ASSERT_EQ(TopClass(), "SettingScene");
    EXPECT_EQ(State(), GameState::Pause) << "no early resume";
    // Two more seconds catch a resume that is merely delayed.
    Advance(2.0F);
    EXPECT_EQ(State(), GameState::Pause);
    Run("tap Top/BackButton\nwait 0.6\n");
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(SmallSettingTest, EvaluateEndsTheRatingPromptOpensTheStorePageAndResumes)
{
    OpenGame();
    // Checked first so that the true value below can only come from the tap.
    ASSERT_FALSE(GameData::Instance().rateData.HasRate);
    Gear("Evaluate");
    EXPECT_TRUE(GameData::Instance().rateData.HasRate);
    // The whole list is compared, so a second opening would fail as well. UsePages is not called,
    // so the address comes from the shipped configuration.
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{
                                    "https://play.zelto.example/store/apps/details?id=com.zelto.sudoku&action=rate"});
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(SmallSettingTest, EvaluateMarksTheAppRatedEvenWhenTheStorePageCannotOpen)
{
    // The empty rating address cannot be opened, which separates marking the app as rated from
    // opening the page.
    UsePages("https://zelto.example/privacy", "");
    OpenGame();
    Gear("Evaluate");
    EXPECT_TRUE(GameData::Instance().rateData.HasRate);
    EXPECT_TRUE(opener->Opened().empty());
    EXPECT_FALSE(PanelOpen());
}

TEST_F(SmallSettingTest, PrivacyOpensOnlyAWebAddress)
{
    // The capital HTTP row shows that the scheme is matched without regard to case, and the row
    // with a space that a web scheme alone is not enough.
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://zelto.example/privacy", true},
        {"HTTP://zelto.example/privacy", true},
        {"mailto:privacy@zelto.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://zelto.example/a b", false},
        {"", false},
    };
    OpenGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // The source changes while the same game stays open, so each tap on the entry must see the
        // new address.
        UsePages(c.address, "https://zelto.example/rate");
        // The opener keeps its entries across the rounds, so only the growth counts: the two web
        // addresses take it from 0 to 1 to 2, and the mailto row must leave it at 2.
        const std::size_t before = opener->Opened().size();
        Gear("Privacy");
        EXPECT_EQ(opener->Opened().size(), before + (c.opens ? 1 : 0));
        EXPECT_FALSE(PanelOpen()) << "the panel closes in any case";
        EXPECT_EQ(State(), GameState::Playing);
    }
}

TEST_F(SmallSettingTest, OverTheHomeScreenThePanelOpensAndClosesWithoutAGame)
{
    if (auto* home = GameFrame::Scenes::MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
        home->OnStart(false);
    }
    Advance(0.5F);
    Run("tap Home/SetButton\nwait 0.3\n");
    ASSERT_TRUE(PanelOpen());
    Run("back\nwait 0.3\n");
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(TopClass(), "MainScene");
    // Opens the panel a second time, this time to choose an entry; closing that screen must lead
    // back to the home screen, as there is no game to resume.
    Run("tap Home/SetButton\nwait 0.3\ntap ShowArea/Set\nwait 0.6\n");
    EXPECT_EQ(TopClass(), "SettingScene");
    Run("back\nwait 0.6\n");
    EXPECT_EQ(TopClass(), "MainScene");
}

TEST_F(SmallSettingTest, EveryLabelFitsItsCardAndTheCardStaysOnTheScreenInEveryLanguage)
{
    if (auto* home = GameFrame::Scenes::MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
        home->OnStart(false);
    }
    Advance(0.5F);
    const zs::platform::Vec2 screen = harness->Size();
    for (const char* language : kShippedLanguages) {
        SCOPED_TRACE(language);
        // The language changes while the panel is closed, so the next opening shows its labels in
        // that language.
        PlayBed::UseLanguage(language);
        Run("tap Home/SetButton\nwait 0.3\n");
        ASSERT_TRUE(PanelOpen());
        const zs::platform::Element* card = Find("SmallSetting/Back");
        ASSERT_NE(card, nullptr);
        const zs::platform::RectF local = card->Rect().LocalRect();
        const zs::platform::Vec2 left = card->Rect().LocalToScreen({local.x, local.y});
        const zs::platform::Vec2 right = card->Rect().LocalToScreen({local.Right(), local.Bottom()});
        // The smaller and larger x are picked from the two corners, so the check does not depend
        // on which one lands further left. Only the horizontal extent is tested.
        EXPECT_GE(std::min(left.x, right.x), 0.0F);
        EXPECT_LE(std::max(left.x, right.x), screen.x);
        for (const char* entry : {"Set", "Rule", "Privacy", "Evaluate"}) {
            SCOPED_TRACE(entry);
            auto* label = card->FindComponent<zs::platform::Text>("ShowArea/" + std::string(entry) + "/Text");
            ASSERT_NE(label, nullptr);
            const auto needed = label->PreferredSize(0.0F);
            ASSERT_TRUE(needed.has_value());
            // Half a unit of slack absorbs rounding: in a label 200 wide, text needing 200.4
            // passes and 200.6 fails.
            EXPECT_LE(needed->x, label->GetElement().Rect().Size().x + 0.5F) << label->Content();
        }
        Run("back\nwait 0.3\n");
        // Stops the test if the panel is still open, since the next round's tap on the gear needs
        // it closed.
        ASSERT_FALSE(PanelOpen());
    }
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
