// Template members of Tweener: the typed implementation behind the type-erased tweener.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/view/tween.hpp"

namespace zs::platform::detail {

// One animated value without its type (the Tween only needs these).
class TweenerImpl {
public:
    virtual ~TweenerImpl() = default;
    // Reads the start value (unless a From value was given).
    virtual void Begin() = 0;
    // Writes the value for eased progress p (0 start, 1 end; may overshoot).
    virtual void Apply(float p) = 0;

    ObjectId target = NoObject;
    float duration = 0;
    Ease ease = DefaultEase;
    bool easeSet = false;
};

template <class T>
class TypedTweener final : public TweenerImpl {
public:
    TypedTweener(std::function<T()> get, std::function<void(T)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to)
    {}
    void Begin() override { from_ = fixedFrom_ ? *fixedFrom_ : (get_ ? get_() : to_); }
    void Apply(float p) override
    {
        if (set_) {
            set_(p == 1.0F ? to_ : Lerp(from_, to_, p));
        }
    }
    void SetFrom(T value) { fixedFrom_ = value; }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T to_;
    T from_{};
    std::optional<T> fixedFrom_;
};

}  // namespace zs::platform::detail

namespace zs::platform {

template <class T>
Tweener Tweener::Make(ObjectId target, std::function<T()> get, std::function<void(T)> set, T to, float duration)
{
    auto impl = std::make_unique<detail::TypedTweener<T>>(std::move(get), std::move(set), to);
    impl->target = target;
    impl->duration = duration > 0 ? duration : 0;
    return Tweener(std::move(impl));
}

template <class T>
Tweener& Tweener::From(T value) &
{
    if (auto* typed = dynamic_cast<detail::TypedTweener<T>*>(impl_.get())) {
        typed->SetFrom(value);
    }
    return *this;
}

}  // namespace zs::platform
