// The success screen: the panel of free play and of a daily challenge, the confetti and its end,
// the rating count, and the ways on.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/address.hpp"
#include "play/ends/confetti.hpp"
#include "play/ends/success_scene.hpp"
#include "records/rate_data.hpp"
#include "records/root/game_data.hpp"
#include "rules/game_start.hpp"
#include "services/device/platform_helper.hpp"
#include "tests/play/ends/ends_screen_fixture.hpp"

namespace Zelto::Sudoku::testing {
namespace {

// Opens the success screen on a won game and checks its panels, its confetti, the rating prompt
// and the ways out. Win fills the record, files it in the statistics and then starts the screen,
// so anything a test wants to find there, such as an older best time or a win count, must be set
// before the call. The rating tests rely on the screen adding one win as it opens. The last test
// wins by a real entry instead and looks at the pixels of the slide.
class SuccessSceneTest : public EndsScreenTest {
protected:
    // A won game of `difficulty` recorded as the win sequence does, then the screen.
    SuccessScene& Win(SudoDifficulty difficulty, float trick, std::int32_t score)
    {
        PlayData::SetInstance(difficulty);
        PlayData& play = PlayData::Instance();
        play.difficulty = difficulty;
        play.trick = trick;
        play.score = score;
        play.gameState = GameState::Success;
        // Must run before the screen starts: the bests it shows are to include this very game.
        RecordWin(GameData::Instance(), play);
        SuccessScene* scene = SuccessScene::Show();
        EXPECT_NE(scene, nullptr);
        scene->OnStart();
        Advance(0.5F);
        return *scene;
    }
};

TEST_F(SuccessSceneTest, FreePlayShowsScoreTimeAndTheBestsIncludingThisGame)
{
    // 754.2 s are 12 minutes and 34.2 seconds, hence 12:34. With no earlier win on record this
    // game also supplies both bests.
    SuccessScene& scene = Win(SudoDifficulty::Normal, 754.2F, 1830);
    EXPECT_TRUE(Shown("Normal"));
    EXPECT_FALSE(Shown("Challenge"));
    EXPECT_EQ(TextAt("Normal/WinImage/Text"), "Congratulations!");
    EXPECT_EQ(TextAt("Normal/ShowInfor/Score/Title"), "Score");
    EXPECT_EQ(TextAt("Normal/ShowInfor/Score/Content"), "1830");
    EXPECT_EQ(TextAt("Normal/ShowInfor/BestScore/Content"), "1830");
    EXPECT_EQ(TextAt("Normal/ShowInfor/Time/Content"), "12:34");
    EXPECT_EQ(TextAt("Normal/ShowInfor/BestTime/Content"), "12:34");
    EXPECT_EQ(TextAt("Normal/HomeButton/Text"), "<img=home> Home");
    ASSERT_NE(scene.effect_template, nullptr);
    EXPECT_EQ(scene.effect_template->Parent(), Find("SuccessScene/Root/EffectPOS"));
    EXPECT_EQ(scene.effect_template->Rect().LocalScale().x, 100.0F);
}

TEST_F(SuccessSceneTest, DailyChallengeShowsOnlyItsTimeAndTheBestChallengeTime)
{
    // An earlier best of 61 s, shown as 01:01. The new time of 200 s, or 03:20, is slower and must
    // not replace it.
    GameData::Instance().statisticsData.GetStatisc(SudoDifficulty::Challenge).best_time = 61.0F;
    Win(SudoDifficulty::Challenge, 200.0F, 2500);
    EXPECT_TRUE(Shown("Challenge"));
    EXPECT_FALSE(Shown("Normal"));
    EXPECT_EQ(TextAt("Challenge/Title"), "Congratulations!");
    EXPECT_EQ(TextAt("Challenge/ShowInfor/Time/Content"), "03:20");
    EXPECT_EQ(TextAt("Challenge/ShowInfor/BestTime/Content"), "01:01");
    EXPECT_EQ(TextAt("Challenge/NewGameButton/Text"), "Continue");
    // A null result means the element does not exist in this panel, which is stronger than being
    // hidden.
    EXPECT_EQ(Find("Challenge/ShowInfor/Score"), nullptr) << "no score at all";
    std::filesystem::create_directories(std::filesystem::path(ZS_BINARY_DIR) / "screens");
    EXPECT_TRUE(harness->Screenshot(std::filesystem::path(ZS_BINARY_DIR) / "screens/ends_won_challenge.png"));
}

TEST_F(SuccessSceneTest, TheConfettiFallsForAMomentThenDrawsAndAsksNothingMore)
{
    SuccessScene& scene = Win(SudoDifficulty::Easy, 90.0F, 1500);
    auto* confetti = scene.effect_template->GetComponentInChildren<Confetti>();
    ASSERT_NE(confetti, nullptr);
    EXPECT_GT(confetti->Pieces().size(), 50U);
    EXPECT_FALSE(confetti->Finished());
    const float y = confetti->Pieces().front().position.y;
    Advance(0.5F);
    EXPECT_NE(confetti->Pieces().front().position.y, y) << "the pieces move";
    // Win and the line above have already used up a second, so a whole duration more is sure to
    // pass the end.
    Advance(confetti->settings.duration);
    EXPECT_TRUE(confetti->Finished());
    Advance(0.1F);
    // A celebration that kept asking for frames would keep the screen drawing with nothing left to
    // move.
    EXPECT_FALSE(World().NeedsRedraw()) << "a finished celebration costs no frames";
}

TEST_F(SuccessSceneTest, LeavingForHomeDestroysTheConfetti)
{
    SuccessScene& scene = Win(SudoDifficulty::Hard, 300.0F, 1000);
    // The id is kept rather than the pointer, because the element is gone by the time it is looked
    // up.
    const auto effect = scene.effect_template->Id();
    Run("tap Normal/HomeButton\nwait 0.3\n");
    EXPECT_FALSE(World().IsAlive(effect));
    EXPECT_EQ(TopClass(), "MainScene");
}

// One row of the rating test: the win count before the screen opens, the count after it, and
// whether the prompt appears. Counts 0 and 1 become 1 and 2 without a prompt; 2 becomes 3 and
// brings it up.
struct RateCase {
    std::int32_t wins_before;
    std::int32_t wins_after;
    bool prompt;  // the third counted win asks for a rating
};

class SuccessRateTest : public SuccessSceneTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(SuccessRateTest, EachOpeningCountsOneWinAndTheThirdOpensThePromptWithThreeStars)
{
    GameData::Instance().rateData.SuccessTime = GetParam().wins_before;
    Win(SudoDifficulty::Normal, 100.0F, 1400);
    Advance(1.0F);
    const RateData& rate = GameData::Instance().rateData;
    EXPECT_EQ(rate.SuccessTime, GetParam().wins_after);
    EXPECT_EQ(rate.RateCount, GetParam().prompt ? 1 : 0);
    EXPECT_EQ(TopClass(), GetParam().prompt ? "RateScene" : "SuccessScene");
    if (GetParam().prompt) {
        // The prompt opens with three stars already chosen, so the third is lit and the fourth is
        // not.
        EXPECT_TRUE(Shown("StarArea/Star_3/light"));
        EXPECT_FALSE(Shown("StarArea/Star_4/light"));
    }
}

INSTANTIATE_TEST_SUITE_P(Wins, SuccessRateTest,
                         ::testing::Values(RateCase{0, 1, false}, RateCase{1, 2, false}, RateCase{2, 3, true}));

// The prompt's answer for each number of stars: only five send the player to the rating page and
// end the asking; fewer only close the prompt, which then asks again another day.
class RatingAnswerTest : public SuccessSceneTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SuccessSceneTest::SetUp();
        // The opener is a member, so each test starts with an empty list of opened addresses.
        GameFrame::Common::PlatformHelper::SetAddressOpener(opener);
    }
    void TearDown() override
    {
        // Installs a new logging opener in place of the fixture's own, so later tests do not add
        // to this test's list.
        GameFrame::Common::PlatformHelper::SetAddressOpener(
            std::make_shared<zs::platform::device::LoggingAddressOpener>());
        SuccessSceneTest::TearDown();
    }
    std::shared_ptr<zs::platform::device::LoggingAddressOpener> opener =
        std::make_shared<zs::platform::device::LoggingAddressOpener>();
};

TEST_P(RatingAnswerTest, OnlyFiveStarsOpenTheRatingPageAndEndTheAsking)
{
    const int stars = GetParam();
    // Two wins are on record, so the one made by Win is the third and raises the prompt.
    GameData::Instance().rateData.SuccessTime = 2;
    Win(SudoDifficulty::Normal, 100.0F, 1400);
    Advance(1.0F);
    ASSERT_EQ(TopClass(), "RateScene");
    Run("key " + std::to_string(stars) + "\n");
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // With 3 chosen, stars 1 to 3 show `light` and stars 4 and 5 show `close`; each star shows
        // just one of the two.
        EXPECT_EQ(Shown("StarArea/Star_" + std::to_string(k) + "/light"), k <= stars);
        EXPECT_EQ(Shown("StarArea/Star_" + std::to_string(k) + "/close"), k > stars);
    }
    Run("key Enter\nwait 0.6\n");
    const bool five = stars == 5;
    EXPECT_EQ(GameData::Instance().rateData.HasRate, five);
    const std::vector<std::string> page = {
        "https://play.zelto.example/store/apps/details?id=com.zelto.sudoku&action=rate"};
    // For one to four stars the expected list is empty: the player must not be sent anywhere.
    EXPECT_EQ(opener->Opened(), five ? page : std::vector<std::string>{});
    EXPECT_EQ(TopClass(), "SuccessScene");
}

// Range leaves out its upper end, so this runs with 1, 2, 3, 4 and 5 stars.
INSTANTIATE_TEST_SUITE_P(Stars, RatingAnswerTest, ::testing::Range(1, 6),
                         [](const auto& info) { return std::to_string(info.param) + "Stars"; });

TEST_F(SuccessSceneTest, TheScreenSlidesInOverTheGameWithoutADarkBand)
{
    ASSERT_NE(EndsBed::OpenNearlyWon(SudoDifficulty::Normal, {}), nullptr);
    Advance(1.5F);
    Run("key " + std::to_string(EndsBed::Answer(PlayData::Instance())) + "\n");
    // From the last entry through the win wave and the whole slide of the success screen.
    const zs::platform::Vec2 size = harness->Size();
    // Four seconds at 60 frames a second, checked frame by frame because a band might show for a
    // moment only.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Advance(1.0F / 60.0F);
        // A band is a row that is dark from edge to edge; icons and text are only dark in places.
        for (int y = 0; y < static_cast<int>(size.y) / 3; y += 4) {
            int dark = 0, samples = 0;
            for (int x = 0; x < static_cast<int>(size.x); x += 9, ++samples) {
                const std::uint32_t pixel = harness->Pixel(x, y);
                // A whole-number brightness from 0 to 255, weighting red, green and blue 3 : 6 :
                // 1. Values below 64, the darkest quarter, count as dark.
                const int luma = (((pixel >> 16) & 0xFF) * 3 + ((pixel >> 8) & 0xFF) * 6 + (pixel & 0xFF)) / 10;
                dark += luma < 64 ? 1 : 0;
            }
            // Fails once nine tenths of a row's samples are dark, written without a division. With
            // 30 samples, 26 dark ones pass (260 < 270) and 27 do not.
            ASSERT_LT(dark * 10, samples * 9) << "frame " << frame << ": row " << y << " is dark across";
        }
    }
    EXPECT_EQ(TopClass(), "SuccessScene");
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
