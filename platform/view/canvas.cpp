// Canvas, CanvasScaler, CanvasGroup: draw order, scale and group settings.
#include "platform/view/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/view/world.hpp"

namespace zs::platform {

// Keeps the settings for canvas order, scaling and groups, and works out what follows from them by
// climbing parent links at each call, with nothing cached. For a scale factor, control goes from
// the element up to its topmost canvas, then to the scaler on that same element, which is handed
// the window size. The group functions at the end share one upward walk and differ only in how
// they combine the values it meets.
void Canvas::SetSortingOrder(int order) { Change(sortingOrder_, order); }

void Canvas::SetOverrideSorting(bool value) { Change(overrideSorting_, value); }

bool Canvas::IsScreenCanvas() const
{
    // Starts at the parent, so this canvas does not count itself. A disabled Canvas above still
    // counts, since only presence is tested.
    for (const Element* e = GetElement().Parent(); e != nullptr; e = e->Parent()) {
        if (e->GetComponentWithRole<Canvas>(RoleCanvas) != nullptr) {
            return false;
        }
    }
    return true;
}

bool Canvas::IsSortingRoot() const { return overrideSorting_ || IsScreenCanvas(); }

float Canvas::ScaleFactor() const
{
    const Canvas* screen = ScreenCanvasOf(GetElement());
    if (screen == nullptr) {
        return 1.0F;
    }
    // Only a scaler on the topmost canvas's element matters; one beside a nested canvas is not
    // consulted.
    const CanvasScaler* scaler = screen->GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->Enabled()) {
        return 1.0F;
    }
    return scaler->ScaleFactorFor(GetWorld().ScreenSize());
}

const Canvas* ScreenCanvasOf(const Element& element)
{
    const Canvas* top = nullptr;
    for (const Element* e = &element; e != nullptr; e = e->Parent()) {
        if (const Canvas* c = e->GetComponentWithRole<Canvas>(RoleCanvas)) {
            // The climb goes on after a match, so the last canvas stored is the highest.
            top = c;
        }
    }
    return top;
}

void CanvasScaler::SetMode(ScaleMode mode)
{
    mode_ = mode;
    MarkLayoutDirty();
}

void CanvasScaler::SetReferenceResolution(Vec2 size)
{
    // ScaleFactorFor divides by both sides, so a size with a zero or negative side is dropped and
    // the old one stays.
    if (size.x > 0 && size.y > 0) {
        reference_ = size;
        MarkLayoutDirty();
    }
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    match_ = std::clamp(match, 0.0F, 1.0F);
    MarkLayoutDirty();
}

void CanvasScaler::SetConstantScale(float scale)
{
    // NodeState::Contains divides by the resulting scale, so zero must not get in.
    if (scale > 0) {
        constantScale_ = scale;
        MarkLayoutDirty();
    }
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const
{
    if (mode_ == ScaleMode::ConstantPixelSize) {
        return constantScale_;
    }
    // The logarithms below need positive sizes.
    if (screen.x <= 0 || screen.y <= 0) {
        return 1.0F;
    }
    // Blend in log space so that a match of 0.5 treats halving and doubling alike.
    const float w = std::log2(screen.x / reference_.x);
    const float h = std::log2(screen.y / reference_.y);
    // With a 1080 x 1920 reference and a 2160 x 1920 window, w is 1 and h is 0: match 0 gives 2,
    // match 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(w + (h - w) * match_);
}

void CanvasGroup::SetAlpha(float alpha) { Change(alpha_, std::clamp(alpha, 0.0F, 1.0F)); }

void CanvasGroup::SetInteractable(bool value) { interactable_ = value; }

void CanvasGroup::SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

void CanvasGroup::SetIgnoreParentGroups(bool value) { Change(ignoreParentGroups_, value); }

namespace {
// Walks the enabled groups from `element` up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const Element& element, F&& f)
{
    for (const Element* e = &element; e != nullptr; e = e->Parent()) {
        if ((e->Roles() & RoleCanvasGroup) == 0) {
            continue;
        }
        for (const CanvasGroup* g : e->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) {
                continue;
            }
            f(*g);
            // Tested after the call, so the group that ignores its parents still counts itself;
            // later groups on the same element are not visited.
            if (g->IgnoreParentGroups()) {
                return;
            }
        }
    }
}
}  // namespace

float GroupAlpha(const Element& element)
{
    // Stays 1 when no group is found; two nested groups of 0.5 give 0.25.
    float alpha = 1.0F;
    ForEachGroup(element, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool GroupsInteractable(const Element& element)
{
    bool ok = true;
    ForEachGroup(element, [&](const CanvasGroup& g) { ok = ok && g.Interactable(); });
    return ok;
}

bool GroupsBlockRaycasts(const Element& element)
{
    bool ok = true;
    ForEachGroup(element, [&](const CanvasGroup& g) { ok = ok && g.BlocksRaycasts(); });
    return ok;
}

}  // namespace zs::platform
