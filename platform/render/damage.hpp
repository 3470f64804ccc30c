// Which part of the picture a frame has to draw again: this frame's draw calls against the last's.
//
// Any element kind is covered without knowing it: a call whose pixels could differ (another
// place, size, colour, text, picture, clip, or a call that came or went) damages the pixels it
// may touch in both frames, and every call of the frame is drawn again within that area, in
// order. When the calls both frames share appear in another order, the whole picture is redrawn.
// A change that lies wholly under an opaque rectangle drawn after it in both frames (a screen
// that covers another) damages nothing: the pixels it could touch are the cover's either way.
// Likewise the damaged area leaves out opaque rectangles drawn after every change (a card over
// the home screen's ripple): it is then drawn in a few parts around them.
//
// Index
//   CallBounds     the pixels a recorded call may touch: its shape with room for smooth edges,
//                  cut by its clip and the picture's edges, on whole pixels
//   CallKey        a hash of everything that decides a call's pixels
//   OpaqueCover    the whole pixels a call paints opaque for certain (empty for most calls): a
//                  plain rectangle's, a plain rounded rectangle's band between its corners
//   FramePlan      what a frame draws: nothing, a part (area, in parts) or everything
//   DamageTracker  Plan() compares and remembers the calls; Invalidate() makes the next frame full
//   ReplayCalls    draws recorded calls on a renderer, skipping those that miss the area
#pragma once

#include "platform/render/recording_renderer.hpp"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zs::platform::render {

RectF CallBounds(const DrawCall& call, Vec2 size);
std::uint64_t CallKey(const DrawCall& call);
RectF OpaqueCover(const DrawCall& call, Vec2 size);

struct FramePlan {
    bool draw = true;     // false: nothing visible changed
    bool hidden = false;  // calls changed, but every change lay under an opaque cover
    bool full = true;     // true: clear and draw everything
    RectF area{};         // a partial frame's area, in whole pixels
    // A partial frame's parts, which together cover all of the area that must be drawn (at most
    // kMaxParts, not overlapping, whole pixels); one part is the area itself.
    static constexpr std::size_t kMaxParts = 8;
    std::vector<RectF> parts;
};

class DamageTracker {
public:
    // A partial frame above this share of the picture is drawn whole: clipping saves little then.
    static constexpr float kFullShare = 0.6F;

    // Compares `calls` (a whole frame, as recorded) with the last frame's and remembers them.
    FramePlan Plan(const std::vector<DrawCall>& calls, Color clear, Vec2 size);
    // The next Plan draws everything (the pixels were lost: a resize, an exposed window).
    void Invalidate() { valid_ = false; }
    // The bounds of the calls of the last Plan, one per call (clip calls get an empty one).
    const std::vector<RectF>& Bounds() const { return bounds_; }

private:
    struct Entry {
        std::uint64_t key;
        RectF bounds;
        RectF cover;
        bool matched = false;
    };
    struct Cover {
        std::size_t index;  // its place in its frame
        RectF rect;
    };
    // The matched calls of `frame` that cover pixels opaque, in frame order, into `covers`.
    static void CollectCovers(const std::vector<Entry>& frame, std::vector<Cover>& covers);
    // Whether `bounds` lies under the covers drawn after `index`.
    bool Covered(const std::vector<Cover>& covers, std::size_t index, const RectF& bounds);
    // `damage` less the covers of this frame drawn after every changed call of both frames.
    void CutCovers(const RectF& damage, std::vector<RectF>& parts) const;
    std::vector<Cover> nextCovers_;
    std::vector<Cover> lastCovers_;
    std::vector<RectF> meeting_;  // scratch of Covered
    std::vector<float> xs_;
    std::vector<float> ys_;
    std::vector<Entry> last_;
    std::vector<Entry> next_;
    std::vector<RectF> bounds_;
    std::unordered_map<std::uint64_t, int> shared_;
    std::vector<std::uint64_t> lastOrder_;
    std::vector<std::uint64_t> nextOrder_;
    Color clear_{};
    Vec2 size_{};
    bool valid_ = false;
};

// Draws `calls` on `target` (clip calls always; the others when `plan` is full or their bound
// meets its area). `bounds` are the calls' bounds, as DamageTracker::Bounds gives them.
void ReplayCalls(const std::vector<DrawCall>& calls, const std::vector<RectF>& bounds, const FramePlan& plan,
                 Renderer& target);
// The same for one part of a partial frame: the calls whose bound meets `part`.
void ReplayPart(const std::vector<DrawCall>& calls, const std::vector<RectF>& bounds, const RectF& part,
                Renderer& target);

}  // namespace zs::platform::render
