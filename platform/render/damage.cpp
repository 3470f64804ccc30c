// Damage regions: bounds and keys of recorded calls, the frame plan, and the replay.
#include "platform/render/damage.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace zs::platform::render {
namespace {

// Smooth edges and the rounding to whole pixels reach a little beyond the exact shape.
constexpr float kEdgeSpill = 2.0F;

bool IsDrawing(DrawKind kind)
{
    switch (kind) {
    case DrawKind::Rect:
    case DrawKind::RoundedRect:
    case DrawKind::Ellipse:
    case DrawKind::Ring:
    case DrawKind::Image:
    case DrawKind::Text: return true;
    case DrawKind::BeginFrame:
    case DrawKind::EndFrame:
    case DrawKind::PushClip:
    case DrawKind::PopClip: return false;
    }
    return false;
}

RectF Inflate(const RectF& r, float by) { return {r.x - by, r.y - by, r.w + 2.0F * by, r.h + 2.0F * by}; }

// A shape turned about its centre stays within the circle through its corners.
RectF Turned(const RectF& r, float degrees)
{
    if (degrees == 0.0F) {
        return r;
    }
    const float half = std::hypot(r.w, r.h) * 0.5F;
    const Vec2 c = r.Center();
    return {c.x - half, c.y - half, 2.0F * half, 2.0F * half};
}

RectF Snapped(const RectF& r)
{
    if (r.Empty()) {
        return {};
    }
    const float x0 = std::floor(r.x);
    const float y0 = std::floor(r.y);
    return {x0, y0, std::ceil(r.Right()) - x0, std::ceil(r.Bottom()) - y0};
}

RectF Union(const RectF& a, const RectF& b)
{
    if (a.Empty()) {
        return b;
    }
    if (b.Empty()) {
        return a;
    }
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.Right(), b.Right()) - x0, std::max(a.Bottom(), b.Bottom()) - y0};
}

class KeyHash {
public:
    template <typename T>
    void Add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        Bytes(bytes, sizeof(T));
    }
    void Add(std::string_view text)
    {
        Add(text.size());
        Bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    void Add(const RectF& r) { Add(r.x), Add(r.y), Add(r.w), Add(r.h); }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    std::uint64_t Value() const { return hash_; }

private:
    void Bytes(const unsigned char* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ data[i]) * 0x100000001B3ULL;
        }
    }
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

void Draw(const DrawCall& call, Renderer& target)
{
    switch (call.kind) {
    case DrawKind::Rect: target.FillRect(call.rect, call.paint); break;
    case DrawKind::RoundedRect: target.FillRoundedRect(call.rect, call.radius, call.paint); break;
    case DrawKind::Ellipse: target.FillEllipse(call.rect, call.paint); break;
    case DrawKind::Ring: target.StrokeRoundedRect(call.rect, call.radius, call.thickness, call.paint); break;
    case DrawKind::Image:
        if (call.texture != nullptr) {
            target.DrawImage(*call.texture, call.rect, call.paint, call.source);
        }
        break;
    case DrawKind::Text: target.DrawText(TextBlock{call.text, call.style}, call.rect); break;
    case DrawKind::PushClip: target.PushClip(call.rect); break;
    case DrawKind::PopClip: target.PopClip(); break;
    case DrawKind::BeginFrame:
    case DrawKind::EndFrame: break;
    }
}

} // namespace

RectF CallBounds(const DrawCall& call, Vec2 size)
{
    if (!IsDrawing(call.kind)) {
        return {};
    }
    RectF r = call.kind == DrawKind::Text ? Inflate(call.rect, std::max(call.style.size, kEdgeSpill))
                                          : Inflate(Turned(call.rect, call.paint.rotation), kEdgeSpill);
    if (call.clipped) {
        r = r.Intersect(Inflate(call.clip, 1.0F));
    }
    return Snapped(r.Intersect({0.0F, 0.0F, size.x, size.y}));
}

std::uint64_t CallKey(const DrawCall& call)
{
    KeyHash h;
    h.Add(call.kind);
    h.Add(call.rect);
    h.Add(call.radius);
    h.Add(call.thickness);
    h.Add(call.paint.color);
    h.Add(call.paint.fill.method);
    h.Add(call.paint.fill.amount);
    h.Add(call.paint.fill.origin);
    h.Add(call.paint.fill.clockwise);
    h.Add(call.paint.rotation);
    h.Add(call.source.source);
    h.Add(call.source.sliceLeft), h.Add(call.source.sliceTop), h.Add(call.source.sliceRight);
    h.Add(call.source.sliceBottom), h.Add(call.source.sliceScale), h.Add(call.source.radial);
    // A picture by its serial, never its address: a new picture may reuse a freed one's memory.
    h.Add(call.texture != nullptr ? call.texture->Serial() : 0U);
    h.Add(std::string_view(call.text));
    h.Add(call.style.size), h.Add(call.style.bold), h.Add(call.style.color), h.Add(call.style.halign);
    h.Add(call.style.valign), h.Add(call.style.wrap), h.Add(call.style.lineSpacing), h.Add(call.style.font);
    h.Add(call.clipped);
    if (call.clipped) {
        h.Add(call.clip);
    }
    return h.Value();
}

FramePlan DamageTracker::Plan(const std::vector<DrawCall>& calls, Color clear, Vec2 size)
{
    next_.clear();
    bounds_.clear();
    for (const DrawCall& call : calls) {
        bounds_.push_back(CallBounds(call, size));
        if (IsDrawing(call.kind)) {
            next_.push_back({CallKey(call), bounds_.back()});
        }
    }
    FramePlan plan;
    if (valid_ && clear == clear_ && size == size_) {
        // Calls found in both frames, matched by key; the rest damage their bounds.
        shared_.clear();
        for (const Entry& e : last_) {
            ++shared_[e.key];
        }
        RectF damage{};
        nextOrder_.clear();
        for (const Entry& e : next_) {
            auto found = shared_.find(e.key);
            if (found != shared_.end() && found->second > 0) {
                --found->second;
                nextOrder_.push_back(e.key);
            } else {
                damage = Union(damage, e.bounds);
            }
        }
        // What is left in shared_ are the last frame's calls that found no partner.
        lastOrder_.clear();
        for (auto it = last_.rbegin(); it != last_.rend(); ++it) {
            auto found = shared_.find(it->key);
            if (found->second > 0) {
                --found->second;
                damage = Union(damage, it->bounds);
            } else {
                lastOrder_.push_back(it->key);
            }
        }
        std::reverse(lastOrder_.begin(), lastOrder_.end());
        // Unmatched duplicates are taken from the end of the last frame and the start of this one,
        // so equal runs that merely grew or shrank compare in order; any other reordering of shared
        // calls changes what lies on top somewhere unknown: redraw everything.
        if (lastOrder_ == nextOrder_) {
            plan.full = false;
            plan.area = damage;
            plan.draw = !damage.Empty();
            if (damage.w * damage.h >= kFullShare * size.x * size.y) {
                plan.full = true;
            }
        }
    }
    last_.swap(next_);
    clear_ = clear;
    size_ = size;
    valid_ = true;
    return plan;
}

void ReplayCalls(const std::vector<DrawCall>& calls, const std::vector<RectF>& bounds, const FramePlan& plan,
                 Renderer& target)
{
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const DrawCall& call = calls[i];
        if (!plan.full && IsDrawing(call.kind) && (i >= bounds.size() || bounds[i].Intersect(plan.area).Empty())) {
            continue;
        }
        Draw(call, target);
    }
}

} // namespace zs::platform::render
