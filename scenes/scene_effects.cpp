// SceneEffects: each effect as one tagged sequence on the screen's Root and canvas group.
#include "scenes/scene_effects.hpp"

#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "scenes/base_scene.hpp"
#include "scenes/reduced_motion.hpp"

namespace GameFrame::Scenes {

namespace zp = zs::platform;
using Callback = SceneEffects::Callback;

namespace {

// What an effect animates. A screen without a canvas or Root cannot animate: it completes at once,
// so the stack never waits for an animation that cannot run.
struct Stage {
    // Stage lives on Run's stack, so a build function may use it only during its own call and must
    // not store it in a tween.
    BaseScene& scene;
    zp::Element& root;
    UICanvas& canvas;
    float height;

    zp::CanvasGroup& Group() const { return canvas.Group(); }
    // An absolute local position, not an offset: with a height of 1920, Raised(0.01F) is y = 19.2
    // with x and z at 0.
    zp::Vec3 Raised(float fraction) const { return {0, fraction * height, 0}; }
};

// Which way a transition takes its screen: onto the screen, off it (then deactivated), or aside
// while it stays active.
enum class Direction { Entering, Leaving, LeavingActive };

void SetScale(zp::Element& root, float s) { root.Rect().SetLocalScale({s, s, 1}); }

// With reduced motion every transition is a plain, short fade in place; one that leaves its
// screen active does nothing at all.
void PlainFade(const Stage& s, zp::Tween& tween, Direction direction);

// Shared path of the animated effects: build sets the starting values and queues the tweens before
// Run returns, and the completion handler later calls the callback and, for Leaving, deactivates
// the screen.
template <class Build>
void Run(BaseScene& scene, Callback callback, Direction direction, Build build)
{
    // Read once, so the early exit and the choice of sequence below agree.
    const bool calm = ReducedMotion();
    // On this path the callback runs inside the call, no tween is created and the active flag is
    // left as it was.
    if (scene.canvas == nullptr || scene.canvas->Root == nullptr || (calm && direction == Direction::LeavingActive)) {
        if (callback) {
            callback();
        }
        return;
    }
    const bool deactivate = direction == Direction::Leaving;
    Stage stage{scene, *scene.canvas->Root, *scene.canvas, scene.canvas->ReferenceHeight()};
    zp::Tween& tween = scene.GetWorld().Tweens().Create();
    // The tag comes from the scene's id, so KillByTag with that id finds the sequence. Run only
    // sets the tag and stops no earlier sequence itself.
    tween.SetTag(zp::TagOf(scene.Id()));
    if (calm) {
        PlainFade(stage, tween, direction);
    } else {
        build(stage, tween);
    }
    // The handler keeps the element's id, not a pointer, because the screen may be gone by the
    // time it is needed, even through the callback itself.
    tween.OnComplete(
        [callback = std::move(callback), deactivate, &world = scene.GetWorld(), id = scene.GetElement().Id()] {
            // Calling an empty std::function throws, hence the test. The callback runs before the
            // deactivation, so it still sees the screen active.
            if (callback) {
                callback();
            }
            // The element is looked up only after the callback, and a null result skips the
            // deactivation.
            if (zp::Element* element = deactivate ? world.FindElement(id) : nullptr) {
                element->SetActive(false);
            }
        });
}

void PlainFade(const Stage& s, zp::Tween& tween, Direction direction)
{
    // An earlier effect may have left Root moved or scaled, for example at 0.85, so both are reset
    // before the fade. LeavingActive does not get here, since Run returns first.
    s.root.Rect().SetLocalPosition({0, 0, 0});
    SetScale(s.root, 1.0F);
    const bool entering = direction == Direction::Entering;
    s.Group().SetAlpha(entering ? 0.0F : 1.0F);
    tween.Then(zp::FadeTo(s.Group(), entering ? 1.0F : 0.0F, kReducedFadeSeconds));
}

// Two moves of Root, one after the other: the "Top" family.
void TwoMoves(const Stage& s, zp::Tween& tween, float firstTo, float firstSeconds, float thenTo, float thenSeconds)
{
    // Root starts from wherever it stands, so an entering effect must place it first. The second
    // move waits for the first, and the durations add up.
    tween.Then(zp::MoveTo(s.root, s.Raised(firstTo), firstSeconds));
    tween.Then(zp::MoveTo(s.root, s.Raised(thenTo), thenSeconds));
}

// Scale x and y to one value together, with their own durations.
void ScaleBoth(zp::Tween& tween, zp::Element& root, float to, float xSeconds, float ySeconds, bool first)
{
    // With first set, x opens a new step after the queued ones; otherwise it joins the current
    // step. y joins x in both cases, so the step lasts as long as the slower axis.
    zp::Tweener x = zp::ScaleXTo(root, to, xSeconds);
    if (first) {
        tween.Then(std::move(x));
    } else {
        tween.With(std::move(x));
    }
    tween.With(zp::ScaleYTo(root, to, ySeconds));
}

// A small overshoot below the rest position, as a fraction of the height: -0.96 units at 1920.
constexpr float kDip = -0.0005F;

}  // namespace

// The callback runs before this returns, and the screen is not deactivated, so a caller that
// closes with this effect has to hide the screen itself.
void SceneEffects::NoneEffect(BaseScene& baseScene, Callback callback)
{
    (void)baseScene;
    if (callback) {
        callback();
    }
}

void SceneEffects::ColorFadeInEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Entering, [](const Stage& s, zp::Tween& t) {
        // Set before the tween is queued, so that the fade starts from 0.1 and not from the
        // opacity left by the last effect.
        s.Group().SetAlpha(0.1F);
        t.Then(zp::FadeTo(s.Group(), 1.0F, 0.5F));
    });
}

// The fade stops at 0.1; the deactivation in Run's completion removes what is still visible.
void SceneEffects::ColorFadeOutEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Leaving, [](const Stage& s, zp::Tween& t) {
        s.Group().SetAlpha(1.0F);
        t.Then(zp::FadeTo(s.Group(), 0.1F, 0.5F));
    });
}

void SceneEffects::LittleScaleInEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Entering, [](const Stage& s, zp::Tween& t) {
        SetScale(s.root, 0.99F);
        t.Then(zp::ScaleXTo(s.root, 1.0F, 0.55F).SetEase(zp::Ease::Linear));
        t.With(zp::ScaleYTo(s.root, 1.0F, 0.55F).SetEase(zp::Ease::Linear));
    });
}

void SceneEffects::ScaleFadeInEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Entering, [](const Stage& s, zp::Tween& t) {
        SetScale(s.root, 0.85F);
        s.Group().SetAlpha(0);
        // The first step takes 0.3 s, the slower y axis, and the fade joined to it is done after
        // 0.2 s. The second step adds 0.15 s, giving 0.45 s in all.
        ScaleBoth(t, s.root, 1.1F, 0.25F, 0.3F, true);
        t.With(zp::FadeTo(s.Group(), 1.0F, 0.2F));
        ScaleBoth(t, s.root, 1.0F, 0.1F, 0.15F, true);
    });
}

void SceneEffects::ScaleFadeOutEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Leaving, [](const Stage& s, zp::Tween& t) {
        // No starting scale or opacity is set, so the effect continues from the current ones. The
        // fade joins the second step and so begins after 0.15 s.
        ScaleBoth(t, s.root, 1.1F, 0.1F, 0.15F, true);
        ScaleBoth(t, s.root, 0.85F, 0.2F, 0.25F, true);
        t.With(zp::FadeTo(s.Group(), 0.0F, 0.2F));
    });
}

void SceneEffects::TopFadeInEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Entering, [](const Stage& s, zp::Tween& t) {
        // At a height of 1920 Root starts 19.2 units up, sinks to -0.96 in 0.5 s and rises to 0 in
        // 0.1 s.
        s.root.Rect().SetLocalPosition(s.Raised(0.01F));
        TwoMoves(s, t, kDip, 0.5F, 0, 0.1F);
    });
}

void SceneEffects::TopFadeOutEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Leaving,
        [](const Stage& s, zp::Tween& t) { TwoMoves(s, t, kDip, 0.1F, 0.01F, 0.5F); });
}

void SceneEffects::HalfTopFadeInEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Entering, [](const Stage& s, zp::Tween& t) {
        s.root.Rect().SetLocalPosition(s.Raised(0.005F));
        TwoMoves(s, t, kDip, 0.25F, 0, 0.1F);
    });
}

void SceneEffects::HalfTopFadeOutEffect(BaseScene& baseScene, Callback callback)
{
    // LeavingActive keeps the screen active with Root resting at 0.005 of the height. With reduced
    // motion nothing moves and the callback runs inside the call.
    Run(baseScene, std::move(callback), Direction::LeavingActive,
        [](const Stage& s, zp::Tween& t) { TwoMoves(s, t, kDip, 0.1F, 0.005F, 0.25F); });
}

void SceneEffects::DownFadeInEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Entering, [](const Stage& s, zp::Tween& t) {
        // Position and opacity are both set here because DownFadeOutEffect ends with Root at -0.4
        // of the height and opacity 0.
        s.root.Rect().SetLocalPosition(s.Raised(-0.4F));
        s.Group().SetAlpha(0);
        t.SetEase(zp::Ease::Linear);
        t.Then(zp::MoveTo(s.root, {0, 0, 0}, 0.3F));
        t.With(zp::FadeTo(s.Group(), 1.0F, 0.3F));
    });
}

void SceneEffects::DownFadeOutEffect(BaseScene& baseScene, Callback callback)
{
    Run(baseScene, std::move(callback), Direction::Leaving, [](const Stage& s, zp::Tween& t) {
        s.Group().SetAlpha(1.0F);
        t.Then(zp::MoveTo(s.root, s.Raised(-0.4F), 0.3F));
        t.With(zp::FadeTo(s.Group(), 0.0F, 0.3F));
    });
}

const std::array<SceneEffects::Named, 12>& SceneEffects::All()
{
    // Built on the first call and shared afterwards. A new effect needs an entry here and a larger
    // array size both here and in the header; a size without its entry would leave a null function
    // pointer at the end.
    static const std::array<Named, 12> all = {{
        {"NoneEffect", &NoneEffect},
        {"ColorFadeInEffect", &ColorFadeInEffect},
        {"ColorFadeOutEffect", &ColorFadeOutEffect},
        {"LittleScaleInEffect", &LittleScaleInEffect},
        {"ScaleFadeInEffect", &ScaleFadeInEffect},
        {"ScaleFadeOutEffect", &ScaleFadeOutEffect},
        {"TopFadeInEffect", &TopFadeInEffect},
        {"TopFadeOutEffect", &TopFadeOutEffect},
        {"HalfTopFadeInEffect", &HalfTopFadeInEffect},
        {"HalfTopFadeOutEffect", &HalfTopFadeOutEffect},
        {"DownFadeInEffect", &DownFadeInEffect},
        {"DownFadeOutEffect", &DownFadeOutEffect},
    }};
    return all;
}

}  // namespace GameFrame::Scenes
