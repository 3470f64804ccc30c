// Tweens: timelines of tweeners, stepped by the TweenManager.
#include "platform/view/tween.hpp"

#include <algorithm>
#include <numeric>

namespace zs::platform {

// Runs timelines of animated values and callbacks. The builder calls place tracks on a time axis;
// on each Step the manager has every tween Advance, which uses up the delay, splits the time into
// passes and lets Seek start the tweeners and write their values. Ending a tween only marks it
// dead, and Step removes the dead ones after its loop, so callbacks may kill or create tweens
// while the list is being walked. Handles find a tween by serial number and get null once it is
// dead.
TweenTag TagOf(std::string_view name)
{
    // FNV-1a; the top bit keeps name tags apart from object ids (which count up from 1).
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : name) {
        h = (h ^ c) * 1099511628211ULL;
    }
    return h | (1ULL << 63U);
}

// ---- Tweener ----

Tweener::Tweener(std::unique_ptr<detail::TweenerImpl> impl) : impl_(std::move(impl)) {}
Tweener::Tweener(Tweener&&) noexcept = default;
Tweener& Tweener::operator=(Tweener&&) noexcept = default;
Tweener::~Tweener() = default;

Tweener& Tweener::SetEase(Ease ease) &
{
    // A tweener whose contents were moved into a tween has no impl_, and setting its curve then
    // does nothing.
    if (impl_) {
        impl_->ease = ease;
        impl_->easeSet = true;
    }
    return *this;
}

float Tweener::Duration() const { return impl_ ? impl_->duration : 0; }

// ---- Tween ----

struct Tween::Track {
    std::unique_ptr<detail::TweenerImpl> tweener;  // null for callbacks
    std::function<void()> call;
    float start = 0;
    float duration = 0;
    bool begun = false;  // start value read (once, on the first pass)
    bool done = false;   // reached its end in this pass
};

Tween::Tween(TweenManager& manager, std::uint64_t serial) : manager_(&manager), serial_(serial) {}
// Defined here because destroying tracks_ needs the complete Track type.
Tween::~Tween() = default;

Tween& Tween::Then(Tweener tweener)
{
    // Read before the move below, which empties the tweener and would make its duration 0.
    const float d = tweener.Duration();
    stepStart_ = chainEnd_;
    tracks_.push_back(Track{std::move(tweener.impl_), {}, stepStart_, d});
    chainEnd_ = stepStart_ + d;
    return *this;
}

Tween& Tween::With(Tweener tweener)
{
    const float d = tweener.Duration();
    tracks_.push_back(Track{std::move(tweener.impl_), {}, stepStart_, d});
    // The longest member sets the end of the step: beside a 1 second tweener, a 3 second one moves
    // the next step to 3 seconds after the step's start, and a shorter one changes nothing.
    chainEnd_ = std::max(chainEnd_, stepStart_ + d);
    return *this;
}

Tween& Tween::Insert(float at, Tweener tweener)
{
    const float d = tweener.Duration();
    // Leaves stepStart_ and chainEnd_ alone, so later steps ignore this track and may overlap it;
    // Duration still counts it.
    tracks_.push_back(Track{std::move(tweener.impl_), {}, std::max(0.0F, at), d});
    return *this;
}

Tween& Tween::Interval(float seconds)
{
    // The step begins where the wait begins, so a With after an Interval runs during the wait, not
    // after it.
    stepStart_ = chainEnd_;
    chainEnd_ += std::max(0.0F, seconds);
    return *this;
}

Tween& Tween::Callback(std::function<void()> call)
{
    stepStart_ = chainEnd_;
    tracks_.push_back(Track{nullptr, std::move(call), chainEnd_, 0});
    return *this;
}

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    easeSet_ = true;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode)
{
    // Any negative count means endless, and 0 becomes 1.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopMode_ = mode;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delay_ = delayLeft_ = std::max(0.0F, seconds);
    return *this;
}

Tween& Tween::SetTag(TweenTag tag)
{
    tag_ = tag;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled)
{
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetAmbient(bool ambient)
{
    ambient_ = ambient;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call)
{
    // Holds one function: a second call replaces the first.
    onComplete_ = std::move(call);
    return *this;
}

float Tween::Duration() const
{
    float end = chainEnd_;
    for (const Track& t : tracks_) {
        // Inserted tracks can outlast the chain: a 2 second chain with a 1 second tweener inserted
        // at 3 lasts 4.
        end = std::max(end, t.start + t.duration);
    }
    return end;
}

TweenHandle Tween::Handle() const { return {manager_, serial_}; }

void Tween::Pause() { paused_ = true; }

void Tween::Resume() { paused_ = false; }

void Tween::Kill(bool complete)
{
    if (dead_) {
        return;
    }
    // Completing ignores a pause, a remaining delay and further loops. It seeks to the end of a
    // forward pass, which also runs the callbacks not yet done in this pass.
    if (complete) {
        if (!started_) {
            StartPass();
        }
        Seek(Duration(), true);
        if (dead_) {
            return;  // a callback killed it on the way
        }
        Finish();
        return;
    }
    dead_ = true;
}

bool Tween::TargetsAlive() const
{
    for (const Track& t : tracks_) {
        // One lost target is enough to end the whole tween; tweeners without a target count as
        // alive.
        if (t.tweener && !manager_->Alive(t.tweener->target)) {
            return false;
        }
    }
    return true;
}

void Tween::StartPass()
{
    started_ = true;
    elapsed_ = 0;
    for (Track& t : tracks_) {
        // Only done is reset. begun stays set, so later passes reuse the start values read in the
        // first one.
        t.done = false;
    }
    // Earlier tracks first, so a later step reads the value an earlier one left.
    std::stable_sort(tracks_.begin(), tracks_.end(), [](const Track& a, const Track& b) { return a.start < b.start; });
}

void Tween::Seek(float passTime, bool forward)
{
    elapsed_ = passTime;
    const float total = Duration();
    // A backward pass mirrors the time: 0.5 seconds into a 2 second pass reads the timeline at
    // 1.5.
    const float t = forward ? passTime : total - passTime;
    // Checks dead_ on every turn because a callback may kill the tween, and the tracks after it
    // must then stay untouched.
    for (std::size_t i = 0; i < tracks_.size() && !dead_; ++i) {
        Track& track = tracks_[i];
        if (track.done || (forward && t < track.start)) {
            continue;
        }
        if (!track.tweener) {
            if (forward) {
                // Marked before the call, so a callback that completes its own tween does not run
                // itself again. A copy is called, which keeps the original for later passes.
                track.done = true;
                if (auto call = track.call) {
                    call();
                }
            }
            continue;
        }
        if (!track.begun) {
            track.begun = true;
            track.tweener->Begin();
        }
        // A track without length goes straight to its end, which also avoids dividing by zero. A 2
        // second track starting at 1 is at 0.5 when t is 2.
        float local = track.duration > 0 ? (t - track.start) / track.duration : 1.0F;
        local = std::clamp(local, 0.0F, 1.0F);
        const Ease ease = track.tweener->easeSet ? track.tweener->ease : (easeSet_ ? ease_ : DefaultEase);
        track.tweener->Apply(Evaluate(ease, local));
        if (forward && local >= 1.0F) {
            // A finished track stops writing, so a later track can take over the same value.
            track.done = true;
        }
    }
}

void Tween::Finish()
{
    // Dead before the call, so a Kill from the completion returns at once and handles already
    // report the tween as ended.
    dead_ = true;
    if (auto call = std::move(onComplete_)) {
        call();
    }
}

bool Tween::Advance(float dt)
{
    if (dead_) {
        return false;
    }
    if (paused_) {
        return true;
    }
    // Checked before the delay, so a tween still waiting also ends with its target; a paused one
    // is checked only after it resumes.
    if (!TargetsAlive()) {
        dead_ = true;  // its element went: the tween ends without completion
        return false;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) {
            return true;
        }
        // The overshoot of the delay goes to the first pass: with 0.1 left and a dt of 0.25, 0.15
        // is played.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!started_) {
        StartPass();
    }
    const float total = Duration();
    while (!dead_) {
        const bool forward = loopMode_ == LoopMode::Restart || loopsDone_ % 2 == 0;
        const float reached = elapsed_ + dt;
        if (reached < total) {
            Seek(reached, forward);
            return !dead_;
        }
        // Lands exactly on the end before looping, so end values and late callbacks are not lost
        // in a long frame. With a 1 second pass at 0.9 and a dt of 0.3, it seeks to 1 and carries
        // 0.2 over.
        Seek(total, forward);
        if (dead_) {
            return false;
        }
        ++loopsDone_;
        // A negative loops_ never gets here, so an endless tween ends only by a kill or a lost
        // target.
        if (loops_ >= 0 && loopsDone_ >= loops_) {
            Finish();
            return false;
        }
        StartPass();
        dt = reached - total;  // the leftover flows into the next pass
        if (total <= 0) {
            return true;  // an empty endless loop passes once per frame, never spins
        }
    }
    return false;
}

// ---- TweenHandle ----

Tween* TweenHandle::Get() const { return manager_ != nullptr ? manager_->Find(serial_) : nullptr; }

void TweenHandle::Kill(bool complete) const
{
    if (Tween* t = Get()) {
        t->Kill(complete);
    }
}

// ---- TweenManager ----

TweenManager::TweenManager(std::function<bool(ObjectId)> isAlive, std::function<bool(ObjectId)> isShown)
    : isAlive_(std::move(isAlive)), isShown_(std::move(isShown))
{}

TweenManager::~TweenManager() = default;

Tween& TweenManager::Create()
{
    // Each tween has its own heap allocation, so the returned reference survives growth of the
    // list; it ends when Step removes the dead tween. Serials count up, so an old handle does not
    // reach a newer tween.
    tweens_.push_back(std::unique_ptr<Tween>(new Tween(*this, nextSerial_++)));
    return *tweens_.back();
}

Tween& TweenManager::Play(Tweener tweener) { return Create().Then(std::move(tweener)); }

Tween* TweenManager::Find(std::uint64_t serial) const
{
    for (const auto& t : tweens_) {
        if (t->serial_ == serial) {
            // A dead tween may still be in the list until the next Step, yet counts as gone.
            return t->dead_ ? nullptr : t.get();
        }
    }
    return nullptr;
}

int TweenManager::KillByTag(TweenTag tag, bool complete)
{
    int count = 0;
    // The end is fixed and the loop goes by index because completions may add tweens and move the
    // list's storage. Tweens added this way are not killed, even with the same tag.
    const std::size_t end = tweens_.size();
    for (std::size_t i = 0; i < end; ++i) {
        Tween* t = tweens_[i].get();
        if (!t->dead_ && t->tag_ == tag) {
            t->Kill(complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillByTarget(ObjectId target)
{
    int count = 0;
    for (const auto& t : tweens_) {
        if (t->dead_) {
            continue;
        }
        for (const auto& track : t->tracks_) {
            if (track.tweener && track.tweener->target == target) {
                // Marks the tween directly, so no callback runs and the list cannot change under
                // the loop.
                t->dead_ = true;
                ++count;
                // Counts a tween once, however many of its tracks share the target.
                break;
            }
        }
    }
    return count;
}

bool TweenManager::IsTweening(TweenTag tag) const
{
    return std::any_of(tweens_.begin(), tweens_.end(), [tag](const auto& t) { return !t->dead_ && t->tag_ == tag; });
}

std::size_t TweenManager::ActiveCount() const
{
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead_; }));
}

std::size_t TweenManager::BusyCount() const
{
    // Paused and delayed tweens count too, as long as they are not ambient.
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead_ && !t->ambient_; }));
}

bool TweenManager::WantsAmbientFrames() const
{
    return std::any_of(tweens_.begin(), tweens_.end(), [this](const auto& t) {
        if (t->dead_ || !t->ambient_ || t->paused_) {
            return false;
        }
        if (!isShown_) {
            return true;
        }
        // Callback tracks move nothing: the tween is shown when a target of its tweeners is, or
        // when it has none to ask about.
        bool anyTarget = false;
        for (const Tween::Track& track : t->tracks_) {
            if (track.tweener && track.tweener->target != NoObject) {
                anyTarget = true;
                if (isShown_(track.tweener->target)) {
                    return true;
                }
            }
        }
        return !anyTarget;
    });
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime)
{
    // A nested Step would erase tweens that the outer loop is still using.
    if (stepping_) {
        return;
    }
    stepping_ = true;
    const std::size_t end = tweens_.size();
    for (std::size_t i = 0; i < end; ++i) {
        Tween* t = tweens_[i].get();
        // Goes through the index again each turn, since callbacks may grow the list; tweens past
        // `end` wait for the next Step.
        t->Advance(t->unscaled_ ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->dead_; });
    stepping_ = false;
}

}  // namespace zs::platform
