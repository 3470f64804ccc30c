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

}  // namespace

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

RectF OpaqueCover(const DrawCall& call, Vec2 size)
{
    const bool plain = call.paint.color.a >= 1.0F && call.paint.rotation == 0.0F && call.paint.fill == FillStyle{};
    if (!plain || (call.kind != DrawKind::Rect && call.kind != DrawKind::RoundedRect)) {
        return {};
    }
    RectF r = call.rect;
    if (call.kind == DrawKind::RoundedRect) {
        // The rows between the corners are filled whole, side to side; a pixel more is left to the
        // corners for the rounding of the rectangle to whole pixels.
        const float corner = std::ceil(std::min(call.radius, std::min(r.w, r.h) / 2.0F)) + 1.0F;
        r = {r.x, r.y + corner, r.w, r.h - 2.0F * corner};
        if (r.Empty()) {
            return {};
        }
    }
    r = call.clipped ? r.Intersect(call.clip) : r;
    r = r.Intersect({0.0F, 0.0F, size.x, size.y});
    // Only the pixels the rectangle fills whole: its smooth edges let the pixels under them show.
    const float x0 = std::ceil(r.x);
    const float y0 = std::ceil(r.y);
    const float x1 = std::floor(r.Right());
    const float y1 = std::floor(r.Bottom());
    return x1 > x0 && y1 > y0 ? RectF{x0, y0, x1 - x0, y1 - y0} : RectF{};
}

void DamageTracker::CollectCovers(const std::vector<Entry>& frame, std::vector<Cover>& covers)
{
    covers.clear();
    for (std::size_t k = 0; k < frame.size(); ++k) {
        if (frame[k].matched && !frame[k].cover.Empty()) {
            covers.push_back({k, frame[k].cover});
        }
    }
}

bool DamageTracker::Covered(const std::vector<Cover>& covers, std::size_t index, const RectF& bounds)
{
    if (bounds.Empty()) {
        return false;
    }
    // The covers on top that meet the bounds; together they must leave no gap (a screen is often
    // a header and a body, two rectangles). The edges of the covers cut the bounds into a grid,
    // and every cell of it has to lie in one cover.
    auto first = std::upper_bound(covers.begin(), covers.end(), index,
                                  [](std::size_t i, const Cover& c) { return i < c.index; });
    meeting_.clear();
    for (auto it = first; it != covers.end(); ++it) {
        if (!it->rect.Intersect(bounds).Empty()) {
            meeting_.push_back(it->rect);
        }
    }
    if (meeting_.empty()) {
        return false;
    }
    xs_.assign({bounds.x, bounds.Right()});
    ys_.assign({bounds.y, bounds.Bottom()});
    for (const RectF& c : meeting_) {
        for (float x : {c.x, c.Right()}) {
            if (x > bounds.x && x < bounds.Right()) {
                xs_.push_back(x);
            }
        }
        for (float y : {c.y, c.Bottom()}) {
            if (y > bounds.y && y < bounds.Bottom()) {
                ys_.push_back(y);
            }
        }
    }
    std::sort(xs_.begin(), xs_.end());
    std::sort(ys_.begin(), ys_.end());
    for (std::size_t i = 0; i + 1 < xs_.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys_.size(); ++j) {
            if (xs_[i + 1] <= xs_[i] || ys_[j + 1] <= ys_[j]) {
                continue;
            }
            const bool inside = std::any_of(meeting_.begin(), meeting_.end(), [&](const RectF& c) {
                return c.x <= xs_[i] && c.Right() >= xs_[i + 1] && c.y <= ys_[j] && c.Bottom() >= ys_[j + 1];
            });
            if (!inside) {
                return false;
            }
        }
    }
    return true;
}

namespace {

// `part` less `cover`: up to four rectangles, above, below, left and right of it.
void Subtract(const RectF& part, const RectF& cover, std::vector<RectF>& out)
{
    const RectF both = part.Intersect(cover);
    if (both.Empty()) {
        out.push_back(part);
        return;
    }
    const RectF pieces[4] = {{part.x, part.y, part.w, both.y - part.y},
                             {part.x, both.Bottom(), part.w, part.Bottom() - both.Bottom()},
                             {part.x, both.y, both.x - part.x, both.h},
                             {both.Right(), both.y, part.Right() - both.Right(), both.h}};
    for (const RectF& piece : pieces) {
        if (!piece.Empty()) {
            out.push_back(piece);
        }
    }
}

// How many matched calls of `frame` come before its last unmatched one.
template <typename Entries>
std::size_t MatchedBeforeLastChange(const Entries& frame)
{
    std::size_t matched = 0;
    std::size_t before = 0;
    for (const auto& e : frame) {
        if (e.matched) {
            ++matched;
        } else {
            before = matched;
        }
    }
    return before;
}

}  // namespace

void DamageTracker::CutCovers(const RectF& damage, std::vector<RectF>& parts) const
{
    parts.assign(1, damage);
    // Shared calls come in the same order in both frames, so the n-th matched call of this frame
    // is the n-th of the last: a cover past every change in both frames hides the same pixels
    // under the same calls in both.
    const std::size_t after = std::max(MatchedBeforeLastChange(next_), MatchedBeforeLastChange(last_));
    std::size_t matched = 0;
    std::vector<RectF> cut;
    for (const Entry& e : next_) {
        if (!e.matched) {
            continue;
        }
        if (matched++ < after || e.cover.Intersect(damage).Empty()) {
            continue;
        }
        cut.clear();
        for (const RectF& part : parts) {
            Subtract(part, e.cover, cut);
        }
        if (cut.size() > FramePlan::kMaxParts) {
            break;  // the parts drawn so far still cover all that changed
        }
        parts.swap(cut);
    }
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
            next_.push_back({CallKey(call), bounds_.back(), OpaqueCover(call, size)});
        }
    }
    FramePlan plan;
    if (valid_ && clear == clear_ && size == size_) {
        // Calls found in both frames, matched by key; the rest damage their bounds.
        shared_.clear();
        for (const Entry& e : last_) {
            ++shared_[e.key];
        }
        nextOrder_.clear();
        for (Entry& e : next_) {
            auto found = shared_.find(e.key);
            e.matched = found != shared_.end() && found->second > 0;
            if (e.matched) {
                --found->second;
                nextOrder_.push_back(e.key);
            }
        }
        // What is left in shared_ are the last frame's calls that found no partner.
        lastOrder_.clear();
        for (auto it = last_.rbegin(); it != last_.rend(); ++it) {
            auto found = shared_.find(it->key);
            it->matched = found->second <= 0;
            if (!it->matched) {
                --found->second;
            } else {
                lastOrder_.push_back(it->key);
            }
        }
        std::reverse(lastOrder_.begin(), lastOrder_.end());
        // Unmatched calls damage their bounds, unless a cover on top hides them in their own frame.
        CollectCovers(next_, nextCovers_);
        CollectCovers(last_, lastCovers_);
        RectF damage{};
        bool changed = false;
        for (std::size_t i = 0; i < next_.size(); ++i) {
            changed = changed || !next_[i].matched;
            if (!next_[i].matched && !Covered(nextCovers_, i, next_[i].bounds)) {
                damage = Union(damage, next_[i].bounds);
            }
        }
        for (std::size_t i = 0; i < last_.size(); ++i) {
            changed = changed || !last_[i].matched;
            if (!last_[i].matched && !Covered(lastCovers_, i, last_[i].bounds)) {
                damage = Union(damage, last_[i].bounds);
            }
        }
        // Unmatched duplicates are taken from the end of the last frame and the start of this one,
        // so equal runs that merely grew or shrank compare in order; any other reordering of shared
        // calls changes what lies on top somewhere unknown: redraw everything.
        if (lastOrder_ == nextOrder_) {
            plan.full = false;
            plan.area = damage;
            plan.draw = !damage.Empty();
            if (plan.draw) {
                CutCovers(damage, plan.parts);
                plan.draw = !plan.parts.empty();
            }
            plan.hidden = !plan.draw && changed;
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
    if (!plan.full) {
        ReplayPart(calls, bounds, plan.area, target);
        return;
    }
    for (const DrawCall& call : calls) {
        Draw(call, target);
    }
}

void ReplayPart(const std::vector<DrawCall>& calls, const std::vector<RectF>& bounds, const RectF& part,
                Renderer& target)
{
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const DrawCall& call = calls[i];
        if (IsDrawing(call.kind) && (i >= bounds.size() || bounds[i].Intersect(part).Empty())) {
            continue;
        }
        Draw(call, target);
    }
}

}  // namespace zs::platform::render
