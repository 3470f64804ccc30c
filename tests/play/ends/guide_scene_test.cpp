// The tutorial on screen: what each step lets the player tap, the ripple's timing, the colours of
// new numbers, and the start button's Easy game.
#include <gtest/gtest.h>

#include <filesystem>

#include "gameui/theme_palette.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "play/view/single_sudo.hpp"
#include "tests/play/ends/ends_screen_fixture.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace zp = zs::platform;

// Plays the lesson with taps, keys and passing time, then reads the outcome from the scene's
// fields and from elements found by path. The lesson is a fixed chain: the centre cell, then the
// digits 8, 4 and 6, then a closing sequence that reveals the start button. A digit counts only
// once it is offered, so the waits inside the script lines matter as much as the taps. `guide` is
// borrowed and must not be used after the start button has closed the scene.
class GuideSceneTest : public EndsScreenTest {
protected:
    void SetUp() override
    {
        EndsScreenTest::SetUp();
        guide = EndsBed::OpenTutorial({});
        ASSERT_NE(guide, nullptr);
        Advance(0.3F);
    }
    // Reads whether the digit's image accepts pointer hits, which stands for being offered.
    // `number` must be 1 to 9 with the number row present, as the found element is used directly.
    bool DigitTappable(int number)
    {
        auto* image = Find("Number/" + std::to_string(number) + "/Image")->GetComponent<zp::Image>();
        return image->RaycastTarget();
    }
    zp::Color InkAt(int row, int col) { return guide->sudos[row][col]->label->GetColor(); }

    GuideScene* guide = nullptr;
};

TEST_F(GuideSceneTest, StepOneOffersOnlyTheCentreCell)
{
    EXPECT_EQ(guide->guide_index, 1);
    EXPECT_TRUE(Shown("PlayArea/Guide_1"));
    // Counts over the whole board, so an extra tappable cell is caught as well as a missing one.
    int tappable = 0;
    for (const auto& line : guide->sudos) {
        for (SingleSudo* cell : line) {
            tappable += cell->image->RaycastTarget() ? 1 : 0;
        }
    }
    EXPECT_EQ(tappable, 1);
    EXPECT_TRUE(guide->sudos[4][4]->image->RaycastTarget());
    for (int d = 1; d <= 9; ++d) {
        EXPECT_FALSE(DigitTappable(d)) << d;
    }
}

TEST_F(GuideSceneTest, ADigitThatIsNotOfferedDoesNothing)
{
    // Areas are named from 1 and cells from 0, so Area_5/Cell_4 is the centre cell, row 4 and
    // column 4.
    Run("tap Sudo/Area_5/Cell_4\nwait 2.2\n");
    ASSERT_EQ(guide->guide_index, 2);
    // Makes sure that a digit is on offer already, so the ignored tap below is due to the choice
    // of 3 and not to a step that is still starting.
    ASSERT_TRUE(DigitTappable(8));
    Run("tap Number/3\nwait 1\n");
    EXPECT_EQ(guide->guide_play_table[4][4], 0);
    EXPECT_EQ(guide->guide_index, 2);
    EXPECT_TRUE(DigitTappable(8));
}

struct RippleTiming {
    int digit;
    float pulses;  // seconds of pulses before the message fades in
};

// Takes WithParamInterface and not TestWithParam, since GuideSceneTest already derives from Test
// and a second Test base would be ambiguous.
class GuideRippleTimingTest : public GuideSceneTest, public ::testing::WithParamInterface<RippleTiming> {};

TEST_P(GuideRippleTimingTest, TheMessageFadesInAfterTheLongerSideHasPulsed)
{
    const RippleTiming& t = GetParam();
    zp::Element* card = Find("PlayArea/Guide_2");
    auto* group = card->GetComponent<zp::CanvasGroup>();
    group->SetAlpha(0);
    // SetSelected takes an index from 0, so digit 8 is passed as 7. The fade handed over is
    // expected to start only after the pulses.
    guide->SetSelected(t.digit - 1, zp::FadeTo(*group, 1, GuideScene::kMessageFade));
    EXPECT_TRUE(DigitTappable(t.digit)) << "it looks offered at once, so it takes the tap at once";
    // The two checks enclose the fade: 0.04 s before the pulses end the card must still be fully
    // hidden, and 0.04 s after the fade's end it must be fully visible.
    Advance(t.pulses - 0.04F);
    EXPECT_EQ(group->Alpha(), 0.0F);
    Advance(0.04F + GuideScene::kMessageFade + 0.04F);
    EXPECT_EQ(group->Alpha(), 1.0F);
    EXPECT_TRUE(DigitTappable(t.digit));
}

INSTANTIATE_TEST_SUITE_P(Digits, GuideRippleTimingTest,
                         ::testing::Values(RippleTiming{8, 0.7F}, RippleTiming{4, 0.5F}, RippleTiming{6, 0.5F}));

// Taps made the moment each digit looks offered (raised and filled), while its ripple still runs.
TEST_F(GuideSceneTest, EachTapCountsAsSoonAsTheDigitLooksOffered)
{
    const auto looksOffered = [this](int number) {
        auto* face = Find("Number/" + std::to_string(number) + "/Image")->GetComponent<zp::Image>();
        return face->FillAmount() == 1.0F;
    };
    Run("tap Sudo/Area_5/Cell_4\n");
    for (const GuideCell& answer : kGuideAnswers) {
        // Steps one frame at a time to catch the first moment the digit looks offered. The limit
        // of 300 frames, 5 seconds, turns a digit that is never offered into a failed check
        // instead of an endless loop.
        for (int frame = 0; frame < 300 && !looksOffered(answer.number); ++frame) {
            Advance(1.0F / 60);
        }
        ASSERT_TRUE(looksOffered(answer.number)) << answer.number;
        // Read before the tap, so the check below shows that this tap moved the lesson on by
        // exactly one step.
        const int step = guide->guide_index;
        Run("tap Number/" + std::to_string(answer.number) + "\n");
        Advance(1.0F);
        EXPECT_EQ(guide->guide_play_table[answer.row][answer.col], answer.number);
        EXPECT_EQ(guide->guide_index, step + 1) << "the lesson went on";
    }
    Run("wait 3.2\n");
    EXPECT_TRUE(Shown("PlayArea/StartButton"));
}

TEST_F(GuideSceneTest, TheWholeLessonEndsInAnEasyGameAndWritesNoRecord)
{
    // A copy, not a reference; otherwise the later comparison would hold the records against
    // themselves and always pass.
    const GameData before = GameData::Instance();
    Run("tap Sudo/Area_5/Cell_4\nwait 2.2\ntap Number/8\nwait 2.6\ntap Number/4\nwait 2.6\ntap Number/6\nwait 1.0\n");
    EXPECT_EQ(guide->guide_index, 5);
    EXPECT_FALSE(Shown("PlayArea/StartButton")) << "only after the whole closing sequence";
    Run("wait 2.2\n");
    EXPECT_TRUE(Shown("PlayArea/StartButton"));
    EXPECT_FALSE(Shown("PlayArea/Number"));
    for (const GuideCell& answer : kGuideAnswers) {
        EXPECT_EQ(guide->guide_play_table[answer.row][answer.col], answer.number);
        EXPECT_EQ(InkAt(answer.row, answer.col), GetColor(PartPoint::PlaySudoColor));
    }
    // Row 3, column 3 holds a 6 laid by the lesson, not entered by the player.
    EXPECT_EQ(InkAt(3, 3), GetColor(PartPoint::SudoNumber)) << "laid numbers keep their colour";
    EXPECT_TRUE(GameData::Instance() == before) << "the lesson writes no record";

    Run("tap PlayArea/StartButton\nwait 1.5\n");
    EXPECT_EQ(TopClass(), "PlayScene");
    EXPECT_FALSE(OnStack("GuideScene"));
    EXPECT_EQ(PlayData::Instance().difficulty, SudoDifficulty::Easy);
}

TEST_F(GuideSceneTest, DigitKeysActAsTapsOnTheOfferedNumberOnly)
{
    Run("tap Sudo/Area_5/Cell_4\nwait 2.2\nkey 3\nwait 1\n");
    EXPECT_EQ(guide->guide_play_table[4][4], 0) << "a digit that is not offered does nothing";
    Run("key 8\nwait 2.6\n");
    EXPECT_EQ(guide->guide_play_table[4][4], 8);
    EXPECT_EQ(guide->guide_index, 3);
}

// Every card's text fits inside its card in every shipped language: nothing runs over the card's
// edge or its icon. A small picture and a coarse frame step keep the twelve lessons quick; the
// lesson runs by the clock, not by frames.
class GuideLanguagesTest : public EndsScreenTest {
protected:
    // Calls Start directly in place of the base SetUp, which would build a harness with the
    // default configuration. The records are reset later, when OpenTutorial runs.
    void SetUp() override
    {
        zs::platform::headless::HeadlessConfig config;
        config.width = 270;
        config.height = 480;
        config.step = 0.1F;
        Start(config);
    }
    void TearDown() override
    {
        // The language choice would carry over to later tests, so English is restored while the
        // world still exists.
        PlayBed::UseLanguage("English");
        EndsScreenTest::TearDown();
    }
};

TEST_F(GuideLanguagesTest, EveryCardsTextFitsItsCard)
{
    // Asks how tall the text becomes when wrapped at the box's width and allows half a unit of
    // rounding. A failed ASSERT inside the lambda leaves only the lambda, so the remaining cards
    // and languages are still checked.
    const auto fits = [this](const std::string& path) {
        zp::Element* element = Find(path);
        ASSERT_NE(element, nullptr) << path;
        const auto* text = element->GetComponent<zp::Text>();
        ASSERT_NE(text, nullptr) << path;
        const zp::Vec2 box = element->Rect().Size();
        const auto needed = text->PreferredSize(box.x);
        ASSERT_TRUE(needed.has_value());
        EXPECT_LE(needed->y, box.y + 0.5F) << path << " at size " << text->FontSize();
    };
    for (const char* language : kShippedLanguages) {
        SCOPED_TRACE(language);
        PlayBed::UseLanguage(language);
        // Opening the tutorial replaces the scene stack, so each language starts again at step 1
        // and needs a fresh pointer.
        GuideScene* guide = EndsBed::OpenTutorial({});
        ASSERT_NE(guide, nullptr);
        Advance(0.3F);
        fits("PlayArea/Guide_1/Content/Text");
        Run("tap Sudo/Area_5/Cell_4\nwait 2.2\n");
        fits("PlayArea/Guide_2/Content/Text");
        Run("key 8\nwait 2.6\n");
        fits("PlayArea/Guide_3/Content/Text");
        Run("key 4\nwait 2.6\n");
        fits("PlayArea/Guide_4/Content/Text");
        Run("key 6\nwait 3.2\n");
        ASSERT_EQ(guide->guide_index, 5);
        fits("PlayArea/Guide_5/Text");
        const std::string name(language);
        if (name == "Russian" || name == "German" || name == "Japanese" || name == "English") {
            Run("shot screens/tutorial_summary_" + name + ".png\n");
        }
    }
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
