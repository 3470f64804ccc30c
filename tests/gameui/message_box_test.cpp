// The message box from its shipped template: both forms, the back key, the order of action and closing.
#include <gtest/gtest.h>

#include "gameui/message_box.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button.hpp"
#include "tests/screens/support/shipped_content.hpp"

namespace Zelto::Sudoku {
namespace {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneState;

// Opens real boxes in a bare world, without a harness: time moves only through Frames, and the
// callbacks write their answers to events, so a test can check both which answers came and how
// many.
class MessageBoxTest : public ::testing::Test {
protected:
    void Frames(float seconds)
    {
        // Steps whole frames until the time is covered, so it may run slightly over: 0.02 seconds
        // takes two frames.
        for (float t = 0; t < seconds; t += 1.0F / 60.0F) {
            world.Step(1.0F / 60.0F, 1.0F / 60.0F);
        }
    }
    MessageBox& Open()
    {
        MessageBox* box = MessageBox::Show();
        EXPECT_NE(box, nullptr);
        return *box;
    }
    void Back()
    {
        world.HandleBack();
        Frames(0.02F);
    }
    zp::Element& Card(MessageBox& box) { return *box.canvas->Root->Find("Back", zp::Missing::Report); }
    std::string TextAt(MessageBox& box, std::string_view path)
    {
        auto* text = Card(box).FindComponent<zp::Text>(path, zp::Missing::Report);
        // A missing text gives a readable mismatch in the comparison instead of a null access.
        return text != nullptr ? text->Content() : "<missing>";
    }

    // Declared before the content, which is built on it and must be destroyed first.
    zp::World world;
    testing::ShippedContent content{world};
    std::vector<std::string> events;
};

TEST_F(MessageBoxTest, TheNoticeShowsOneButtonAndTheBackKeyConfirmsIt)
{
    MessageBox& box = Open();
    box.OnStart("", "Effect_tip", "OK_button", [&] { events.push_back("ok"); });
    // The notice form hides the cancel button, and an empty title hides the title element.
    EXPECT_FALSE(Card(box).Find("ButtonArea/Cancel")->ActiveSelf());
    EXPECT_FALSE(Card(box).Find("Title")->ActiveSelf());
    EXPECT_EQ(TextAt(box, "Content"), "The mistake limit will apply from your next game.");
    EXPECT_EQ(TextAt(box, "ButtonArea/OK/Text"), "OK");
    Back();
    EXPECT_TRUE(events.empty()) << "the back key waits until the dialog has settled";
    // The same key that did nothing on the fresh box now runs the OK action, once, and starts the
    // closing.
    Frames(0.4F);
    Back();
    EXPECT_EQ(events, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(box.currentState, SceneState::Closing);
}

TEST_F(MessageBoxTest, TheQuestionsBackKeyAnswersNoAndItsButtonsAnswerOnce)
{
    MessageBox& box = Open();
    box.OnStart("Reset_Title", "Easy: reset?", "Reset_Button", "Cancle_Button",
                [&](bool yes) { events.push_back(yes ? "yes" : "no"); });
    EXPECT_TRUE(Card(box).Find("ButtonArea/Cancel")->ActiveSelf());
    EXPECT_EQ(TextAt(box, "Title"), "Reset Statistics");
    EXPECT_EQ(TextAt(box, "Content"), "Easy: reset?");
    EXPECT_EQ(TextAt(box, "ButtonArea/Cancel/Text"), "Cancel");
    Frames(0.4F);
    Back();
    // Pressed while the box is already closing from the back key. The single "no" in events shows
    // that a late press adds no second answer.
    Card(box).FindComponent<GameFrame::UIs::REButton>("ButtonArea/OK/Image", zp::Missing::Report)->Press();
    EXPECT_EQ(events, (std::vector<std::string>{"no"}));
}

TEST_F(MessageBoxTest, TheActionRunsWhileTheDialogIsStillTheSettledTopScreen)
{
    MessageBox& box = Open();
    // The state and the top scene are read inside the callback, because after Press returns the
    // box has already begun to close. "Opened top" therefore proves that the action comes before
    // the closing.
    box.OnStart("", "Quit_infor", "Quit", "Cancle_Button", [&](bool yes) {
        events.push_back(std::string(yes ? "yes " : "no ") +
                         std::string(GameFrame::Scenes::SceneStateName(box.currentState)) +
                         (MySceneManager::Instance().TopScene() == &box ? " top" : " below"));
    });
    Frames(0.4F);
    Card(box).FindComponent<GameFrame::UIs::REButton>("ButtonArea/OK/Image", zp::Missing::Report)->Press();
    EXPECT_EQ(events, (std::vector<std::string>{"yes Opened top"}));
    // Once the closing effect has run out, the box must have left the scene stack.
    Frames(0.4F);
    EXPECT_TRUE(MySceneManager::Instance().scenes.empty());
}

TEST_F(MessageBoxTest, TheCardAndItsTextsArePaintedFromThePalette)
{
    // Set before the box opens, so that its parts are painted with the night colours.
    GameData::Instance().theme = Theme::Night;
    MessageBox& box = Open();
    box.OnStart("Reset_Title", "x", "Reset_Button", "Cancle_Button", nullptr);
    auto same = [](zp::Color a, zp::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    EXPECT_TRUE(same(Card(box).GetComponent<zp::Image>()->GetColor(), GetColor(PartPoint::StatiscItemBack)));
    EXPECT_TRUE(same(Card(box).FindComponent<zp::Text>("Title")->GetColor(), GetColor(PartPoint::StatiscItemLabel)));
    EXPECT_TRUE(same(Card(box).FindComponent<zp::Text>("Content")->GetColor(), GetColor(PartPoint::StatiscItemLabel)));
}

}  // namespace
}  // namespace Zelto::Sudoku
