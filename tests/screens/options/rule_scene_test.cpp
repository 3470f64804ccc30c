// The rules screen: its pages and their pictures in each theme, the dots, the previous, next and
// completion buttons, and the game resumed when it closes.
#include <gtest/gtest.h>

#include "content/loader_helper.hpp"
#include "platform/view/image.hpp"
#include "records/root/game_data.hpp"
#include "scenes/ui_page_view.hpp"
#include "screens/options/rule_scene.hpp"
#include "tests/screens/options/options_fixture.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace zp = zs::platform;

class RuleSceneTest : public OptionsTest {
protected:
    // Opens the screen directly, without the panel, and advances 0.6 s so that the opening is over
    // before a test taps. The action is handed to OnStart, which makes it the screen's completion
    // action.
    RuleScene& OpenRules(std::function<void()> action = {})
    {
        RuleScene* rules = RuleScene::Show();
        EXPECT_NE(rules, nullptr);
        rules->OnStart(std::move(action));
        Advance(0.6F);
        return *rules;
    }
    int Page() { return Find("ShowArea")->GetComponent<GameFrame::UIs::UIPageView>()->PageIndex; }
    // The page each dot marks as the current one; -1 when none or several do.
    int MarkedDot(const RuleScene& rules)
    {
        // Here -1 means that no marked dot has been met yet. If dots 1 and 3 were both marked, the
        // first would set 1 and the second would find it set and return -1.
        int marked = -1;
        for (const RuleScene::ViewButton& dot : rules.view_buttons) {
            // A dot counts only when its two images disagree in the right way; one showing both
            // images, or neither, is not taken as marked.
            if (dot.open->ActiveSelf() && !dot.close->ActiveSelf()) {
                if (marked != -1) {
                    return -1;
                }
                marked = dot.index;
            }
        }
        return marked;
    }
};

TEST_F(RuleSceneTest, EachPageShowsItsPictureInTheThemeAndItsText)
{
    // The first page has its own picture only in the Night theme, while the third page has a
    // different one in each of the three themes.
    const struct {
        Theme theme;
        const char* first;
        const char* third;
    } cases[] = {
        {Theme::Normal, "bg_shm_1.png", "bg_shm_3_0.png"},
        {Theme::Yellow, "bg_shm_1.png", "bg_shm_3_1.png"},
        {Theme::Night, "bg_shm_1_2.png", "bg_shm_3_2.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.theme));
        EXPECT_EQ(RuleScene::PictureOf(0, c.theme), c.first);
        EXPECT_EQ(RuleScene::PictureOf(2, c.theme), c.third);
        // The theme is set before the screen opens, and each round opens the screen anew, so the
        // pictures read below belong to this theme.
        GameData::Instance().theme = c.theme;
        RuleScene& rules = OpenRules();
        for (int page = 0; page < 5; ++page) {
            const std::string path = "ShowArea/Viewport/Content/Show_" + std::to_string(page);
            const std::string picture = Find(path + "/Image")->GetComponent<zp::Image>()->Sprite();
            EXPECT_EQ(picture, RuleScene::PictureOf(page, c.theme));
            // Equal names alone would also pass for a picture that was never loaded, so its
            // presence in memory is checked separately.
            EXPECT_TRUE(GameFrame::Common::LoaderHelper::Instance().IsAssetInMemory(picture)) << picture;
            EXPECT_GT(TextAt(path + "/Text").size(), 40u) << "the page's text, not its key";
        }
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(TextAt("Show_1/Text").rfind("Use the numbers already on the board", 0), 0u);
        EXPECT_EQ(TextAt("Show_3/ButtonArea/label_4"), "Hint");
        // The closing effect gets its 0.6 s before the next theme opens its own screen.
        rules.Close();
        Advance(0.6F);
    }
}

TEST_F(RuleSceneTest, TheButtonsAndDotsFollowThePage)
{
    RuleScene& rules = OpenRules();
    ASSERT_EQ(rules.view_buttons.size(), 5u);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(MarkedDot(rules), 0);
    EXPECT_FALSE(Shown("BottomArea/left_button"));
    EXPECT_TRUE(Shown("BottomArea/right_button"));
    EXPECT_FALSE(Shown("BottomArea/CompleteButton"));

    Run("tap BottomArea/right_button\nwait 0.4\n");
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(MarkedDot(rules), 1);
    EXPECT_TRUE(Shown("BottomArea/left_button"));

    // The jump goes from page 1 to page 4. After 0.1 s the dot must still mark 1, and after 0.2 s
    // more, 0.3 s in all, both the page and the dot must have arrived.
    Run("tap BottomArea/pages/4\nwait 0.1\n");
    EXPECT_EQ(MarkedDot(rules), 1) << "the jump is animated";
    Advance(0.2F);
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(MarkedDot(rules), 4);
    EXPECT_FALSE(Shown("BottomArea/right_button"));
    EXPECT_TRUE(Shown("BottomArea/CompleteButton"));
    EXPECT_EQ(TextAt("BottomArea/CompleteButton/Image"), "Completed");

    // Stepping back from the last page must hide the completion button again, not just show the
    // previous page.
    Run("tap BottomArea/left_button\nwait 0.4\n");
    EXPECT_EQ(Page(), 3);
    EXPECT_FALSE(Shown("BottomArea/CompleteButton"));
}

TEST_F(RuleSceneTest, EitherButtonClosesOverAPausedGameAndResumesIt)
{
    for (const char* button : {"TopArea/CloseButton", "BottomArea/CompleteButton"}) {
        SCOPED_TRACE(button);
        OpenGame();
        Gear("Rule");
        ASSERT_EQ(TopClass(), "RuleScene");
        EXPECT_EQ(PlayData::Instance().gameState, GameState::Pause) << "no early resume";
        // The completion button is shown only on the last page, index 4, so the screen is brought
        // there first; the close button is then tried from the same page.
        Run("tap BottomArea/pages/4\nwait 0.4\n");
        Run("tap " + std::string(button) + "\nwait 0.6\n");
        EXPECT_EQ(TopClass(), "PlayScene");
        EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
    }
}

TEST_F(RuleSceneTest, TheCompletionActionRunsOnceWhenTheScreenHasClosed)
{
    int runs = 0;
    OpenRules([&runs] { ++runs; });
    // There is no wait after the back key, so the closing effect is still running when the first
    // check reads the counter. No game was opened beneath, which is why no scene is left at the
    // end.
    Run("back\n");
    EXPECT_EQ(runs, 0) << "not before the closing effect ends";
    Advance(0.6F);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(TopClass(), "<none>");
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
