// Tweens: timing, easing, sequences, loops, tags and targets.
#include <cmath>

#include "view_fixture.hpp"

namespace zs::platform::testing {
namespace {

// Checks tween results against numbers worked out by hand: a fixture test queues tweens on the
// world's tween list, moves the clock with explicit `world.Step` calls, then reads what the tweens
// wrote. Most of them animate the single float `value`, through setters that capture the fixture,
// so two tweens alive together write the same field. Where exact midpoints matter the ease is set
// to Linear, since the default curve is OutQuad. The easing curves are also checked alone, without
// a world.
class Tweens : public ViewTest {
protected:
    Tweener Value(float to, float duration)
    {
        // `NoObject` ties the tween to no element, so it ends only by finishing or by being
        // killed.
        return FloatTo(
            NoObject, [this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    float value = 0;
};

TEST(Easing, EndsAreExactAndKnownPointsMatch)
{
    // Walks the enum by number, so a curve is covered only if its enumerator lies between these
    // two. The ends are compared exactly, not nearly, because a finished tween must land on its
    // target.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
    // Worked points: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 * 0.25^3
    // = 0.0625. InBack is negative at 0.5 because it first pulls back below its start.
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25F, 0.25F},
        {Ease::OutQuad, 0.5F, 0.75F},
        {Ease::InQuad, 0.5F, 0.25F},
        {Ease::InOutCubic, 0.25F, 0.0625F},
        {Ease::OutCubic, 0.5F, 0.875F},
        {Ease::InSine, 0.5F, 1 - std::sqrt(0.5F)},
        {Ease::OutBounce, 0.5F, 0.765625F},
        {Ease::InBack, 0.5F, -0.0876975F},
        // OutBack overshoots past 1 before settling: its peak is near t = 0.6.
        {Ease::OutBack, 0.6F, 1.099352F},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;
    }
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
    // Progress past the end is clamped: 2 gives 1, not 2.
    EXPECT_EQ(Evaluate(Ease::Linear, 2), 1);
}

TEST_F(Tweens, ValueFollowsTheCurveOverItsDuration)
{
    world.Tweens().Play(Value(10, 2)).SetEase(Ease::Linear);
    world.Step(0.5F, 0.5F);
    EXPECT_FLOAT_EQ(value, 2.5F);
    world.Step(1.0F, 1.0F);
    EXPECT_FLOAT_EQ(value, 7.5F);
    // This takes the clock to 2.5 s of a 2 s tween: the value stops at 10 and the tween leaves the
    // active list.
    world.Step(1.0F, 1.0F);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(world.Tweens().ActiveCount(), 0U);
}

TEST_F(Tweens, StartValueIsReadWhenTheStepStarts)
{
    value = 4;
    auto& t = world.Tweens().Create();
    t.Then(Value(8, 1).SetEase(Ease::Linear)).Then(Value(0, 1).SetEase(Ease::Linear));
    value = 6;  // changed before the tween first steps: it starts from here
    world.Step(0.5F, 0.5F);
    EXPECT_FLOAT_EQ(value, 7);
    // The first half second finishes 6 to 8, the rest goes halfway from 8 to 0, hence 4.
    world.Step(1.0F, 1.0F);  // 0.5 s into the second step, which starts from 8
    EXPECT_FLOAT_EQ(value, 4);
}

TEST_F(Tweens, LeftoverTimeFlowsIntoTheNextStepAndCallbacksRunInOrder)
{
    std::vector<std::string> order;
    auto& t = world.Tweens().Create();
    t.Then(Value(1, 0.3F))
        .Callback([&] { order.push_back("after first"); })
        .Interval(0.2F)
        .Then(Value(2, 0.5F).SetEase(Ease::Linear))
        .OnComplete([&] { order.push_back("complete"); });
    // 0.3 + 0.2 + 0.5: the callback takes no time of its own.
    EXPECT_FLOAT_EQ(t.Duration(), 1.0F);
    world.Step(0.75F, 0.75F);  // 0.3 + 0.2 + 0.25 into the last step
    EXPECT_EQ(order, (std::vector<std::string>{"after first"}));
    EXPECT_FLOAT_EQ(value, 1.5F);
    world.Step(0.25F, 0.25F);
    EXPECT_EQ(order, (std::vector<std::string>{"after first", "complete"}));
}

TEST_F(Tweens, WithRunsBesideTheStepAndInsertAtItsOwnTime)
{
    float other = 0, third = 0;
    auto& t = world.Tweens().Create();
    // At 0.375 s the parts stand at 0.375 / 1, 0.375 / 0.5 = 0.75 and (0.375 - 0.25) / 0.25 = 0.5.
    // The duration is the latest end, 1 s, not the sum of the parts.
    t.Then(Value(1, 1))
        .With(FloatTo(
            NoObject, [&] { return other; }, [&](float v) { other = v; }, 1, 0.5F))
        .Insert(0.25F, FloatTo(
                           NoObject, [&] { return third; }, [&](float v) { third = v; }, 1, 0.25F))
        .SetEase(Ease::Linear);
    world.Step(0.375F, 0.375F);
    EXPECT_FLOAT_EQ(value, 0.375F);
    EXPECT_FLOAT_EQ(other, 0.75F);
    EXPECT_FLOAT_EQ(third, 0.5F);
    EXPECT_FLOAT_EQ(t.Duration(), 1.0F);
}

TEST_F(Tweens, LoopsRestartAndYoyo)
{
    // Three loops mean three plays in all, 3 s. At 1.25 s the second play is a quarter through and
    // has started from 0 again, not from the 1 the first play left.
    const TweenHandle restart = world.Tweens().Play(Value(1, 1)).SetEase(Ease::Linear).SetLoops(3).Handle();
    world.Step(1.25F, 1.25F);
    EXPECT_FLOAT_EQ(value, 0.25F);
    world.Step(2.0F, 2.0F);
    EXPECT_FALSE(restart.IsActive());
    EXPECT_FLOAT_EQ(value, 1);

    // The first tween left 1 here; without the reset the next one would run from 1 to 1.
    value = 0;
    int completions = 0;
    world.Tweens().Play(Value(1, 1)).SetEase(Ease::Linear).SetLoops(-1, LoopMode::Yoyo).OnComplete([&] {
        ++completions;
    });
    // A quarter second into the way back: 1 - 0.25 = 0.75.
    world.Step(1.25F, 1.25F);
    EXPECT_FLOAT_EQ(value, 0.75F);
    world.Step(10.0F, 10.0F);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(world.Tweens().ActiveCount(), 1U);
}

TEST_F(Tweens, KillByTagSkipsCompletionUnlessAsked)
{
    int completed = 0;
    const TweenTag tag = TagOf(canvasElement->Id());
    world.Tweens().Play(Value(1, 1)).SetTag(tag).OnComplete([&] { ++completed; });
    world.Tweens().Play(Value(1, 1)).SetTag(TagOf("other")).OnComplete([&] { ++completed; });
    world.Step(0.5F, 0.5F);
    const float halfway = value;
    EXPECT_TRUE(world.Tweens().IsTweening(tag));
    EXPECT_EQ(world.Tweens().KillByTag(tag), 1);
    EXPECT_FALSE(world.Tweens().IsTweening(tag));
    EXPECT_EQ(completed, 0);
    // With `true` the kill first jumps to the end, so `value` becomes 1 and the completion runs,
    // though only half the time has passed.
    EXPECT_EQ(world.Tweens().KillByTag(TagOf("other"), true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_GT(halfway, 0);
    EXPECT_NE(TagOf("other"), TagOf(canvasElement->Id()));
}

TEST_F(Tweens, UnscaledTweensIgnoreTheGameClock)
{
    world.Tweens().Play(Value(1, 1)).SetEase(Ease::Linear).SetUnscaled();
    world.Step(0.0F, 0.5F);  // the game is paused, real time runs
    EXPECT_FLOAT_EQ(value, 0.5F);
}

TEST_F(Tweens, DelayComesFirst)
{
    world.Tweens().Play(Value(1, 1)).SetEase(Ease::Linear).SetDelay(0.5F);
    // 0.5 s go to the delay, leaving 0.25 s of the 1 s tween.
    world.Step(0.75F, 0.75F);
    EXPECT_FLOAT_EQ(value, 0.25F);
}

TEST_F(Tweens, DestroyedTargetEndsTheTweenWithoutCompletion)
{
    Element& e = Box("Moving", {10, 10});
    int completed = 0;
    world.Tweens().Play(MoveTo(e, {0, 100, 0}, 1)).OnComplete([&] { ++completed; });
    world.Step(0.5F, 0.5F);
    e.Destroy();
    world.Step(0.1F, 0.1F);  // the element goes at the end of this frame
    // Only 0.7 s of the 1 s have passed, so the tween is gone because its target is, not because
    // it ran out.
    world.Step(0.1F, 0.1F);
    EXPECT_EQ(world.Tweens().ActiveCount(), 0U);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, CallbacksMayKillCreateAndStepSafely)
{
    int ran = 0;
    auto& other = world.Tweens().Play(Value(1, 1));
    const TweenHandle otherHandle = other.Handle();
    // Changes the tween list while it is being stepped. Had the nested step run, its 100 s would
    // have finished the new zero-length tween at once and `ran` would be 2 after the first frame.
    world.Tweens().Create().Callback([&] {
        ++ran;
        otherHandle.Kill();
        world.Tweens().Play(Value(5, 0)).OnComplete([&] { ++ran; });  // runs next pass
        world.Tweens().Step(100, 100);                                // re-entrant: ignored
    });
    world.Step(0.1F, 0.1F);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(otherHandle.IsActive());
    world.Step(0.1F, 0.1F);
    EXPECT_EQ(ran, 2);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(Tweens, ATweenKillingItselfInACallbackStopsThere)
{
    int after = 0;
    TweenHandle self;
    auto& t = world.Tweens().Create();
    // The callback captures `self` by reference, so the handle must be filled in before the first
    // step.
    self = t.Handle();
    t.Callback([&] { self.Kill(); }).Callback([&] { ++after; }).OnComplete([&] { ++after; });
    // Both callbacks are due in this one step; the kill must stop the second and the completion.
    world.Step(1, 1);
    EXPECT_EQ(after, 0);
}

TEST_F(Tweens, PropertyTweenersReachTheirEnds)
{
    Element& e = Box("E", {10, 10});
    auto& image = e.AddComponent<Image>();
    auto& group = e.AddComponent<CanvasGroup>();
    image.SetType(ImageType::Filled);
    auto& t = world.Tweens().Create();
    // Both scale tweeners write x, so only y is checked below: it must reach 1.2 untouched by the
    // x-only one.
    t.Then(ScaleTo(e, {1.2F, 1.2F, 1}, 0.2F))
        .With(ScaleXTo(e, 2, 0.1F))
        .With(FadeTo(group, 0, 0.2F))
        .With(ColorTo(image, Color{1, 0, 0, 1}, 0.2F))
        .With(FillTo(image, 0.25F, 0.2F))
        .With(AnchorMoveTo(e, {3, 4}, 0.2F));
    world.Step(1, 1);
    EXPECT_FLOAT_EQ(e.Rect().LocalScale().y, 1.2F);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25F);
    EXPECT_EQ(e.Rect().AnchoredPosition(), (Vec2{3, 4}));
}

TEST_F(Tweens, AnAmbientTweenAsksForFramesOnlyWhileItsTargetIsShownAndItRuns)
{
    Element& tab = Box("Tab", {100, 100});
    Element& disc = Box("Disc", {50, 50}, {}, &tab);
    // Loops without end, so the answers below change only with visibility and pausing. The disc
    // itself is never switched off: hiding its parent is enough.
    Tween& ripple = world.Tweens().Play(ScaleTo(disc, {2, 2, 1}, 7.0F)).SetLoops(-1).SetAmbient();
    EXPECT_TRUE(world.Tweens().WantsAmbientFrames());
    tab.SetActive(false);
    EXPECT_FALSE(world.Tweens().WantsAmbientFrames()) << "its tab is not shown";
    tab.SetActive(true);
    ripple.Pause();
    EXPECT_FALSE(world.Tweens().WantsAmbientFrames()) << "paused";
    ripple.Resume();
    EXPECT_TRUE(world.Tweens().WantsAmbientFrames());
    world.Tweens().Play(Value(1, 1)).SetAmbient();  // a target-less ambient tween always asks
    // Hides the ripple's target again, so only the target-less tween can still be asking for
    // frames.
    tab.SetActive(false);
    EXPECT_TRUE(world.Tweens().WantsAmbientFrames());
}

}  // namespace
}  // namespace zs::platform::testing
