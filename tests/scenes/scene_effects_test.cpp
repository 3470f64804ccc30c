// Transition effects: start values, overshoots, completion timing and the added canvas group.
#include <gtest/gtest.h>

#include "scenes/reduced_motion.hpp"
#include "support/scene_fixture.hpp"

namespace GameFrame::Scenes::testing {
namespace {

// Plays transition effects on a live screen and reads back the offset and scale of its Root child
// and the opacity of its canvas group. A test opens a screen, steps a frame so that it settles,
// starts an effect directly or through PlayEffect, and then steps the clock in frames of 1/60 s. A
// direct call reports through its callback, while PlayEffect also carries a starting and a
// finishing state to the screen's listeners.
class SceneEffectsTest : public SceneFixture {
protected:
    ScreenA& Scene()
    {
        auto& scene = Popup<ScreenA>("A");
        // Without an opening effect the screen reaches Opened at the end of a frame, so this step
        // keeps that pending completion out of the test.
        Frame();
        return scene;
    }
    static float RootY(BaseScene& s) { return s.canvas->Root->Rect().LocalPosition().y; }
    static float Alpha(BaseScene& s) { return s.canvas->Group().Alpha(); }
};

TEST_F(SceneEffectsTest, NoneEffectCompletesInsideTheCallButNoEffectWaitsForTheEndOfTheFrame)
{
    auto& a = Scene();
    int done = 0;
    SceneEffects::NoneEffect(a, [&] { ++done; });
    EXPECT_EQ(done, 1);
    a.PlayEffect({}, SceneState::Hiding, SceneState::Hided, [&] { ++done; });
    EXPECT_EQ(done, 1);
    Frame();
    EXPECT_EQ(done, 2);
}

TEST_F(SceneEffectsTest, AnOpacityEffectAddsTheCanvasGroupWhenTheScreenHasNone)
{
    auto& a = Scene();
    // Proves that the screen starts without a group, so the one found after the call was added by
    // the effect.
    ASSERT_EQ(a.GetComponent<zp::CanvasGroup>(), nullptr);
    SceneEffects::ColorFadeInEffect(a, {});
    ASSERT_NE(a.GetComponent<zp::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(a), 0.1F);
}

TEST_F(SceneEffectsTest, DownFadeInStartsFortyPercentOfTheHeightBelowAndRisesLinearly)
{
    auto& a = Scene();
    bool done = false;
    SceneEffects::DownFadeInEffect(a, [&] { done = true; });
    // 40 percent of a height of 1920 units is 768. No frame has run yet, so the start values are
    // set inside the call.
    EXPECT_FLOAT_EQ(RootY(a), -768.0F);
    EXPECT_FLOAT_EQ(Alpha(a), 0.0F);
    Frames(0.15F);
    // Halfway through a linear rise: -768 / 2 = -384 with opacity 0.5, which puts the whole effect
    // at about 0.3 s. The next 0.2 s therefore carry it past its end.
    EXPECT_NEAR(RootY(a), -384.0F, 30.0F);
    EXPECT_NEAR(Alpha(a), 0.5F, 0.05F);
    Frames(0.2F);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(RootY(a), 0.0F);
    EXPECT_FLOAT_EQ(Alpha(a), 1.0F);
}

TEST_F(SceneEffectsTest, TopFadeInStartsAboveAndDipsBeforeSettling)
{
    auto& a = Scene();
    SceneEffects::TopFadeInEffect(a, {});
    EXPECT_FLOAT_EQ(RootY(a), 19.2F);
    Frames(0.5F);
    // The dip is 5 percent of the 19.2 start offset, on the other side of the origin. Another 0.15
    // s brings the total to 0.65 s, past the end of the 0.6 s effect.
    EXPECT_NEAR(RootY(a), -0.96F, 0.01F);
    Frames(0.15F);
    EXPECT_FLOAT_EQ(RootY(a), 0.0F);
}

TEST_F(SceneEffectsTest, ScaleFadeOutFadesFromThePresentOpacityAndDeactivatesAfterTheCallback)
{
    auto& a = Scene();
    // Half opacity at the start shows that the fade continues from the present value instead of
    // jumping to 1 first.
    a.canvas->Group().SetAlpha(0.5F);
    bool activeAtCallback = false;
    // The active state has to be sampled inside the callback, since the effect deactivates the
    // element afterwards and a later look would show just the end result.
    SceneEffects::ScaleFadeOutEffect(a, [&] { activeAtCallback = a.GetElement().ActiveSelf(); });
    Frames(0.2F);
    EXPECT_LT(Alpha(a), 0.5F);
    EXPECT_GT(Alpha(a), 0.0F);
    Frames(0.25F);
    EXPECT_TRUE(activeAtCallback);
    EXPECT_FALSE(a.GetElement().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(a), 0.0F);
}

TEST_F(SceneEffectsTest, HalfTopFadeOutLeavesTheScreenRaisedAndActive)
{
    auto& a = Scene();
    bool done = false;
    SceneEffects::HalfTopFadeOutEffect(a, [&] { done = true; });
    Frames(0.4F);
    EXPECT_TRUE(done);
    EXPECT_TRUE(a.GetElement().ActiveSelf());
    // Unlike the scale fade-out, this effect neither deactivates the element nor puts Root back,
    // so the offset remains after completion.
    EXPECT_FLOAT_EQ(RootY(a), 9.6F);
}

TEST_F(SceneEffectsTest, EveryOpeningEffectEndsAtTheOriginFullSizeAndOpaque)
{
    for (const auto& [name, effect] : SceneEffects::All()) {
        // Opening effects are picked by the case-sensitive text "In" in their table name, so the
        // spelling of a new entry decides whether it is tested here.
        if (std::string_view(name).find("In") == std::string_view::npos) {
            continue;
        }
        SCOPED_TRACE(std::string(name));
        auto& a = Scene();
        int done = 0;
        effect(a, [&] { ++done; });
        // Longer than the 0.6 s of TopFadeIn, so that effect has finished before the end values
        // are compared.
        Frames(0.7F);
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(RootY(a), 0.0F, 1e-4F);
        EXPECT_NEAR(a.canvas->Root->Rect().LocalScale().x, 1.0F, 1e-4F);
        EXPECT_NEAR(a.canvas->Root->Rect().LocalScale().y, 1.0F, 1e-4F);
        EXPECT_NEAR(Alpha(a), 1.0F, 1e-4F);
        Manager().Close();
        Frame();
    }
}

TEST_F(SceneEffectsTest, ANewTransitionCancelsTheRunningEffectWithoutItsCompletion)
{
    auto& a = Scene();
    std::vector<SceneState> states;
    // Added after the screen has settled, so its own Opening and Opened are not in the list.
    a.AddSceneListener([&](SceneState s, BaseScene&) { states.push_back(s); });
    a.PlayEffect(&SceneEffects::DownFadeInEffect, SceneState::Showing, SceneState::Showed, {});
    Frames(0.1F);
    a.PlayEffect(&SceneEffects::NoneEffect, SceneState::Hiding, SceneState::Hided, {});
    Frames(0.4F);
    EXPECT_EQ(states, (std::vector<SceneState>{SceneState::Showing, SceneState::Hiding, SceneState::Hided}));
    // The cancelled fade stays where it stopped, about a third of the way after 0.1 s, because
    // NoneEffect leaves the opacity alone. Showed is missing from the states for the same reason:
    // the first effect never completed.
    EXPECT_GT(Alpha(a), 0.0F);
    EXPECT_LT(Alpha(a), 1.0F);
}

}  // namespace
}  // namespace GameFrame::Scenes::testing

namespace GameFrame::Scenes::testing {
namespace {

// Reduced motion is a global switch, so the destructor turns it off again; otherwise tests that
// run later in the same process would see short fades instead of the full effects.
class ReducedMotionTest : public SceneFixture {
protected:
    ReducedMotionTest() { SetReducedMotion(true); }
    ~ReducedMotionTest() override { SetReducedMotion(false); }
};

TEST_F(ReducedMotionTest, EveryTransitionBecomesAShortPlainFadeAndAScreenThatStaysDoesNothing)
{
    for (const auto& [name, effect] : SceneEffects::All()) {
        SCOPED_TRACE(std::string(name));
        // Screens from earlier rounds stay open here, so each effect runs on a new screen at the
        // top of a growing stack.
        auto& a = Popup<ScreenA>(std::string(name));
        Frame();
        bool done = false;
        effect(a, [&] { done = true; });
        if (!done) {
            // Nothing moves or grows: only the opacity changes.
            EXPECT_FLOAT_EQ(a.canvas->Root->Rect().LocalPosition().y, 0.0F);
            EXPECT_FLOAT_EQ(a.canvas->Root->Rect().LocalScale().x, 1.0F);
            // The extra 0.02 s is more than one frame of 1/60 s, which covers the step in which
            // the fade completes.
            Frames(kReducedFadeSeconds + 0.02F);
        }
        EXPECT_TRUE(done);
        EXPECT_FLOAT_EQ(a.canvas->Root->Rect().LocalPosition().y, 0.0F);
        EXPECT_FLOAT_EQ(a.canvas->Root->Rect().LocalScale().x, 1.0F);
    }
}

}  // namespace
}  // namespace GameFrame::Scenes::testing
