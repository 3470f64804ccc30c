// The screen stack: draw orders, the dimming layer, who hears which states, and listeners that move the stack.
#include <gtest/gtest.h>

#include "support/scene_fixture.hpp"

namespace GameFrame::Scenes::testing {
namespace {

using S = SceneState;

// Uses SceneFixture as it is. Screens built by its helpers write each state change to `heard`, and
// tests clear that log just before the step they examine, so that the expected lists hold only
// what that step caused.
class SceneStackTest : public SceneFixture {};

// A screen's order is 100 times its place in the stack, and the dimming sits 50 below the top
// screen: 300 gives 250, and after the close 200 gives 150. Close() sends Closing and Showing
// before it returns; Closed and Showed follow with the next frame.
TEST_F(SceneStackTest, ThreePopupsDrawAt100To300AndClosingTheTopMovesTheDimmingDown)
{
    auto& a = Popup<ScreenA>("A");
    auto& b = Popup<ScreenB>("B");
    auto& c = Popup<ScreenC>("C");
    EXPECT_EQ(Order(a), 100);
    EXPECT_EQ(Order(b), 200);
    EXPECT_EQ(Order(c), 300);
    EXPECT_EQ(DimOrder(), 250);
    Frames(1.1F);
    EXPECT_FLOAT_EQ(DimAlpha(), 0.5F);

    heard.clear();
    Manager().Close();
    EXPECT_EQ(Order(a), 100);
    EXPECT_EQ(Order(b), 200);
    EXPECT_EQ(DimOrder(), 150);
    EXPECT_EQ(heard, (std::vector<Heard>{{"C", S::Closing}, {"B", S::Showing}}));
    Frame();
    EXPECT_EQ(heard, (std::vector<Heard>{{"C", S::Closing}, {"B", S::Showing}, {"C", S::Closed}, {"B", S::Showed}}));
    EXPECT_EQ(Manager().TopScene(), &b);
}

// The same rule puts the dimming at 100 - 50 = 50, but with no second screen to dim, its alpha
// goes to 0 instead of 0.5.
TEST_F(SceneStackTest, OneScreenPutsTheDimmingBelowItFullyClear)
{
    Popup<ScreenA>("A");
    EXPECT_EQ(DimOrder(), 50);
    Frames(1.1F);
    EXPECT_FLOAT_EQ(DimAlpha(), 0.0F);
}

TEST_F(SceneStackTest, AListenerAddedAfterTheOpenSeesOpenedOnly)
{
    auto& a = Popup<ScreenA>("A");
    std::vector<S> late;
    // Opening was already sent inside Popup(), so this listener is too late for it, although the
    // state stays Opening until the next frame.
    a.AddSceneListener([&](S s, BaseScene&) { late.push_back(s); });
    EXPECT_EQ(a.currentState, S::Opening);
    Frame();
    EXPECT_EQ(late, (std::vector<S>{S::Opened}));
}

TEST_F(SceneStackTest, AHideEffectHidesOnlyWhenTwoScreensAreOpen)
{
    Popup<ScreenA>("A", {}, &SceneEffects::TopFadeOutEffect);
    auto& b = Popup<ScreenB>("B", {}, &SceneEffects::TopFadeOutEffect);
    Frame();
    heard.clear();
    // The last argument is the effect for the screen underneath, not for C. B hears Hiding before
    // C hears Opening, both within this call; B becomes Hided and inactive only when the effect
    // has run.
    Popup<ScreenC>("C", {}, &SceneEffects::TopFadeOutEffect);
    EXPECT_EQ(heard, (std::vector<Heard>{{"B", S::Hiding}, {"C", S::Opening}}));
    Frames(0.7F);
    EXPECT_EQ(b.currentState, S::Hided);
    EXPECT_FALSE(b.GetElement().ActiveSelf());
}

TEST_F(SceneStackTest, AfterCloseTheNewTopIsActiveAtTheOriginAndFullSize)
{
    Popup<ScreenA>("A");
    auto& b = Popup<ScreenB>("B");
    Frame();
    Popup<ScreenC>("C", {}, &SceneEffects::ScaleFadeOutEffect);
    Frames(0.6F);
    ASSERT_FALSE(b.GetElement().ActiveSelf());
    // The effect has faded and scaled B away by now. Close() must undo that at once, as the checks
    // follow without a frame in between.
    Manager().Close();
    EXPECT_TRUE(b.GetElement().ActiveInHierarchy());
    EXPECT_EQ(b.canvas->Root->Rect().LocalPosition(), (zp::Vec3{0, 0, 0}));
    EXPECT_EQ(b.canvas->Root->Rect().LocalScale(), (zp::Vec3{1, 1, 1}));
}

TEST_F(SceneStackTest, NavigationWithACloseEffectLetsTheOldScreensCloseAboveTheNewOne)
{
    auto& a = Popup<ScreenA>("A");
    auto& b = Popup<ScreenB>("B");
    Frame();
    heard.clear();
    // The old screens leave the list at once but live on while their effect plays. Order 10000
    // keeps them above C, which starts again at 100 as the only screen in the stack.
    auto& c = Navigation<ScreenC>("C", {}, &SceneEffects::DownFadeOutEffect);
    ASSERT_EQ(Manager().scenes.size(), 1U);
    EXPECT_EQ(Manager().TopScene(), &c);
    EXPECT_EQ(Order(a), 10000);
    EXPECT_EQ(Order(b), 10000);
    EXPECT_EQ(Order(c), 100);
    // The id is taken now because `a` refers to a destroyed screen once the effect has ended.
    const auto aId = a.GetElement().Id();
    Frames(0.4F);
    EXPECT_FALSE(world.IsAlive(aId));
    EXPECT_EQ(heard, (std::vector<Heard>{{"A", S::Closing},
                                         {"B", S::Closing},
                                         {"C", S::Opening},
                                         {"C", S::Opened},
                                         {"A", S::Closed},
                                         {"B", S::Closed}}));
}

TEST_F(SceneStackTest, NavigationWithoutACloseEffectDestroysTheOldScreensSilently)
{
    auto& a = Popup<ScreenA>("A");
    Frame();
    heard.clear();
    const auto aId = a.GetElement().Id();
    // With no close effect there is nothing to wait for: A is gone by the next frame, and neither
    // Closing nor Closed is heard from it.
    Navigation<ScreenB>("B");
    Frame();
    EXPECT_FALSE(world.IsAlive(aId));
    EXPECT_EQ(heard, (std::vector<Heard>{{"B", S::Opening}, {"B", S::Opened}}));
}

TEST_F(SceneStackTest, ClosingALowerScreenLeavesTheOthersAndTheDimmingAlone)
{
    auto& a = Popup<ScreenA>("A");
    auto& b = Popup<ScreenB>("B");
    auto& c = Popup<ScreenC>("C");
    Frame();
    heard.clear();
    // The others are not renumbered, so order 100 is left empty. The top is still C, which is why
    // no Showing is sent either.
    Manager().Close(&a);
    EXPECT_EQ(Order(b), 200);
    EXPECT_EQ(Order(c), 300);
    EXPECT_EQ(DimOrder(), 250);
    Frame();
    EXPECT_EQ(heard, (std::vector<Heard>{{"A", S::Closing}, {"A", S::Closed}}));
    EXPECT_EQ(Manager().scenes, (std::vector<BaseScene*>{&b, &c}));
}

TEST_F(SceneStackTest, ClosingNothingOrAStrangerChangesNothing)
{
    Manager().Close();
    Manager().Close(nullptr);
    auto& a = Popup<ScreenA>("A");
    // A live screen that was built but never opened, so the manager has no entry for it.
    zp::Element& stranger = MakeScreen<ScreenB>("Stranger");
    Manager().Close(stranger.GetComponent<ScreenB>());
    EXPECT_EQ(Manager().scenes, (std::vector<BaseScene*>{&a}));
}

TEST_F(SceneStackTest, ATemplateWithoutTheScreenClassOpensNothing)
{
    auto& a = Popup<ScreenA>("A");
    zp::Element& wrong = MakeScreen<ScreenB>("Wrong");
    // Calls the manager directly, since the fixture's Popup() expects a screen and dereferences
    // the result.
    EXPECT_EQ(Manager().Popup<ScreenC>(wrong), nullptr);
    EXPECT_EQ(Manager().scenes, (std::vector<BaseScene*>{&a}));
}

TEST_F(SceneStackTest, AListenerThatClosesTheScreenBelowOnOpenedKeepsTheStackWhole)
{
    auto& home = Popup<ScreenA>("Home");
    Frame();
    auto& play = Popup<ScreenB>("Play");
    // Home is removed from the stack while the manager is still reporting Play as opened, so the
    // list changes in the middle of a notification.
    play.AddSceneListener([&](S s, BaseScene&) {
        if (s == S::Opened) {
            Manager().Close(&home);
        }
    });
    Frames(0.1F);
    EXPECT_EQ(Manager().scenes, (std::vector<BaseScene*>{&play}));
    EXPECT_FALSE(Esc().ISBusy());
}

// The calls nest. B finishes opening and closes itself from its Opened notification, that close
// sends Showing to A, and A opens C from there. What must remain is A with C above it at 200, the
// dimming at 150 and no busy mark.
TEST_F(SceneStackTest, AListenerThatOpensAndClosesInsideTheOpeningNotificationLeavesNoBusyMark)
{
    auto& a = Popup<ScreenA>("A");
    Frame();
    bool reacted = false;
    a.AddSceneListener([&](S s, BaseScene&) {
        if (s == S::Showing && !reacted) {
            // Set before the popup, so that a further Showing, even one sent during that call,
            // cannot open a second screen.
            reacted = true;
            Popup<ScreenC>("C");  // opens from inside the notification of A
        }
    });
    auto& b = Popup<ScreenB>("B", &SceneEffects::DownFadeInEffect);
    b.AddSceneListener([&](S s, BaseScene& self) {
        if (s == S::Opened) {
            Manager().Close(&self);  // closes itself from its own notification
        }
    });
    Frames(0.5F);
    ASSERT_EQ(Manager().scenes.size(), 2U);
    EXPECT_EQ(Manager().scenes[0], &a);
    EXPECT_EQ(Order(*Manager().scenes[1]), 200);
    EXPECT_EQ(DimOrder(), 150);
    EXPECT_FALSE(Esc().ISBusy());
}

TEST_F(SceneStackTest, AnAbandonedTransitionGivesItsBusyMarkBack)
{
    Popup<ScreenA>("A");
    Popup<ScreenB>("B", &SceneEffects::DownFadeInEffect);
    // Makes sure a mark is held at all; otherwise the check at the end would pass without testing
    // anything.
    ASSERT_TRUE(Esc().ISBusy());
    Manager().Close();  // while B is still opening
    Frames(0.1F);
    EXPECT_FALSE(Esc().ISBusy());
}

TEST_F(SceneStackTest, ADestroyedScreenGivesItsBusyMarkBack)
{
    Popup<ScreenA>("A", &SceneEffects::DownFadeInEffect);
    // A is destroyed while still opening and never reaches Opened, so its mark has to be released
    // by the destruction itself.
    Navigation<ScreenB>("B");
    Frames(0.1F);
    EXPECT_FALSE(Esc().ISBusy());
}

TEST_F(SceneStackTest, TheBannerShowsOnlyWhileThePlayScreenIsAlone)
{
    std::vector<bool> banner;
    MySceneManager::SetBannerHandler([&](bool show) { banner.push_back(show); });
    Navigation<PlayScene>("Play");
    Popup<ScreenA>("Pause");
    Manager().Close();
    // One entry per step: Play alone shows the banner, Pause above it hides it, and closing Pause
    // brings it back.
    EXPECT_EQ(banner, (std::vector<bool>{true, false, true}));
}

TEST(SceneCanvasMatch, PortraitUpTo9By16MatchesWidthAndWiderMatchesHeight)
{
    // 0 matches the width and 1 the height. The limit itself, 1080 / 1920 = 0.5625, still counts
    // as narrow; a single pixel more, 1081 / 1920, about 0.563, switches to the height.
    EXPECT_EQ(UICanvas::MatchFor({1080, 1920}), 0.0F);
    EXPECT_EQ(UICanvas::MatchFor({1080, 2400}), 0.0F);
    EXPECT_EQ(UICanvas::MatchFor({1081, 1920}), 1.0F);
    EXPECT_EQ(UICanvas::MatchFor({1920, 1080}), 1.0F);
}

}  // namespace
}  // namespace GameFrame::Scenes::testing
