// Tweens: values animated over time, in sequences of steps of parallel tweeners.
//
// A Tween is a timeline. Then() starts a new step when everything before it has finished; With()
// runs beside the current step, starting with it; Insert() places a tweener at a time of its own;
// Interval() and Callback() are steps that wait or call. A tweener reads its start value when it
// starts (so chained steps continue from where the previous ones left the value) and writes the
// eased blend every frame. Time left over when a step ends flows into the next step in the same
// frame, so a sequence takes the same time whatever the frame rate.
//
// Each tweener may name a target (an element or component id): when the target is gone the whole
// tween ends without its completion. Tags group tweens for KillByTag, which also skips completion
// unless asked. Tweens run on the game clock, or on the unscaled clock on request.
//
// Index
//   TweenTag       a tag; TagOf(id) for an element's or component's identity, TagOf(text) for names
//   LoopMode       Restart or Yoyo
//   Tweener        one animated value (see tween_targets.hpp for tweeners of element properties)
//     Make / SetEase / From / Duration
//   Tween          a sequence
//     Then / With / Insert / Interval / Callback / SetEase / SetLoops / SetDelay / SetTag /
//     SetUnscaled / OnComplete / SetAmbient / Kill / Pause / Resume / Duration / Elapsed / IsActive / Handle
//   TweenHandle    a safe reference to a tween that may have ended
//   TweenManager   owns the running tweens; World steps it once per frame
//     Create / Play / KillByTag / KillByTarget / IsTweening / ActiveCount / BusyCount / Step
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/view/ease.hpp"
#include "platform/view/object_id.hpp"
#include "platform/view/view_math.hpp"

namespace zs::platform {

using TweenTag = std::uint64_t;
// The tag of an element or component: its id.
constexpr TweenTag TagOf(ObjectId id) { return id; }
// A tag for a name (a stable hash, with the top bit set so it never equals an object id).
TweenTag TagOf(std::string_view name);

enum class LoopMode { Restart, Yoyo };

namespace detail {
class TweenerImpl;
}

// One animated value: a getter, a setter, an end value, a duration and a curve.
class Tweener {
public:
    Tweener(Tweener&&) noexcept;
    Tweener& operator=(Tweener&&) noexcept;
    ~Tweener();

    // Animates from get() (read when the tweener starts) to `to`. `target` is the element or
    // component that get/set touch (NoObject for free values such as an audio volume).
    template <class T>
    static Tweener Make(ObjectId target, std::function<T()> get, std::function<void(T)> set, T to, float duration);
    // The curve; when none is set the tween's own SetEase applies, else DefaultEase.
    Tweener& SetEase(Ease ease) &;
    Tweener&& SetEase(Ease ease) && { return std::move(SetEase(ease)); }
    // Starts from `value` instead of the value found at the start (T must match Make's T).
    template <class T>
    Tweener& From(T value) &;
    template <class T>
    Tweener&& From(T value) &&
    {
        return std::move(From(value));
    }
    float Duration() const;

private:
    friend class Tween;
    explicit Tweener(std::unique_ptr<detail::TweenerImpl> impl);
    std::unique_ptr<detail::TweenerImpl> impl_;
};

class TweenManager;
class TweenHandle;

// Frames per second for ambient tweens when nothing else moves. The home ripple's edge moves about
// 20 points a second, so 15 frames keep its steps near one point: smooth to the eye.
inline constexpr int kAmbientFrameRate = 15;

// A sequence of steps. Configure it right after creating it; keep a TweenHandle to reach it later.
class Tween {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    // A new step after everything added so far (the first step when the tween is empty).
    Tween& Then(Tweener tweener);
    // Joins the current step: starts when it starts.
    Tween& With(Tweener tweener);
    // Starts at `at` seconds from the tween's start, beside the steps.
    Tween& Insert(float at, Tweener tweener);
    // A step that only waits.
    Tween& Interval(float seconds);
    // A step that calls `call` (once per loop) and takes no time.
    Tween& Callback(std::function<void()> call);
    // The curve of every tweener that names none.
    Tween& SetEase(Ease ease);
    // Plays `count` times in all; -1 loops until killed. Yoyo plays every second pass backwards.
    Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    // Waits this long before the first step.
    Tween& SetDelay(float seconds);
    Tween& SetTag(TweenTag tag);
    // Runs on unscaled time (a paused or slowed game clock does not hold it back).
    Tween& SetUnscaled(bool unscaled = true);
    // Runs once when the last loop ends (never when killed, unless Kill(true)).
    Tween& OnComplete(std::function<void()> call);
    // A slow endless background motion: it does not keep the frame loop at full rate; the loop
    // steps it at kAmbientFrameRate instead (it still moves by the time that passed).
    Tween& SetAmbient(bool ambient = true);
    bool IsAmbient() const { return ambient_; }

    // Ends the tween. With `complete`, values jump to their ends and the completion runs first.
    void Kill(bool complete = false);
    void Pause();
    void Resume();

    TweenTag Tag() const { return tag_; }
    // Length of one pass, delay excluded.
    float Duration() const;
    // Time played in the current pass.
    float Elapsed() const { return elapsed_; }
    // Not yet finished or killed.
    bool IsActive() const { return !dead_; }
    bool IsPaused() const { return paused_; }
    bool IsUnscaled() const { return unscaled_; }
    TweenHandle Handle() const;

private:
    friend class TweenManager;
    struct Track;
    Tween(TweenManager& manager, std::uint64_t serial);

    // Advances by dt; false once finished or killed.
    bool Advance(float dt);
    void Seek(float passTime, bool forward);
    void StartPass();
    void Finish();
    bool TargetsAlive() const;

    TweenManager* manager_;
    std::uint64_t serial_;
    std::vector<Track> tracks_;
    float stepStart_ = 0;  // start of the current step
    float chainEnd_ = 0;   // end of everything chained so far
    float delay_ = 0;
    float delayLeft_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopMode loopMode_ = LoopMode::Restart;
    Ease ease_ = DefaultEase;
    bool easeSet_ = false;
    TweenTag tag_ = 0;
    bool unscaled_ = false;
    bool ambient_ = false;
    bool paused_ = false;
    bool dead_ = false;
    bool started_ = false;
    std::function<void()> onComplete_;
};

// Refers to a tween without owning it; safe after the tween ended.
class TweenHandle {
public:
    TweenHandle() = default;
    // The tween, or null once it ended.
    Tween* Get() const;
    bool IsActive() const { return Get() != nullptr; }
    void Kill(bool complete = false) const;

private:
    friend class Tween;
    TweenHandle(TweenManager* manager, std::uint64_t serial) : manager_(manager), serial_(serial) {}
    TweenManager* manager_ = nullptr;
    std::uint64_t serial_ = 0;
};

// Owns the running tweens and steps them once per frame.
class TweenManager {
public:
    // `isAlive` tells whether a target id still exists (the World answers it).
    // `isShown` tells whether a target is drawn at all (active in its hierarchy); none: always.
    explicit TweenManager(std::function<bool(ObjectId)> isAlive = {}, std::function<bool(ObjectId)> isShown = {});
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // A new empty tween; it starts on the next Step.
    Tween& Create();
    // A new tween of one tweener.
    Tween& Play(Tweener tweener);
    // Ends every tween with this tag; completion only with `complete`. Returns how many ended.
    int KillByTag(TweenTag tag, bool complete = false);
    // Ends, without completion, every tween with a tweener on this target.
    int KillByTarget(ObjectId target);
    // Whether a live tween carries this tag.
    bool IsTweening(TweenTag tag) const;
    // Live tweens.
    std::size_t ActiveCount() const;
    // Live tweens that want every frame (all but the ambient ones).
    std::size_t BusyCount() const;
    // Whether an ambient tween is running on something shown: a paused one, or one whose targets
    // are all hidden (a tab not shown), needs no frames of its own.
    bool WantsAmbientFrames() const;
    // Advances every tween that existed when the pass began; tweens made during the pass start
    // next pass; a Step called from inside a tween callback is ignored.
    void Step(float deltaTime, float unscaledDeltaTime);

private:
    friend class Tween;
    friend class TweenHandle;
    Tween* Find(std::uint64_t serial) const;
    bool Alive(ObjectId id) const { return !isAlive_ || id == NoObject || isAlive_(id); }

    std::function<bool(ObjectId)> isAlive_;
    std::function<bool(ObjectId)> isShown_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::uint64_t nextSerial_ = 1;
    bool stepping_ = false;
};

}  // namespace zs::platform

#include "platform/view/tween_inl.hpp"
