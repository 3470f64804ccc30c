// RectTransform: where an element sits inside its parent's rectangle, in canvas units (y up).
//
// The rectangle of an element: its anchors (fractions of the parent's rectangle, anchorMin to
// anchorMax) give a reference area; sizeDelta is added to that area's size; the pivot (a
// fraction of the element's own rectangle) is placed at anchoredPosition from the point of the
// reference area that the pivot selects. Scale and rotation (degrees, counter-clockwise) turn the
// rectangle around its pivot. localPosition is the pivot relative to the parent's pivot.
//
// Index
//   Axis                     horizontal or vertical
//   RectTransform            anchors, pivot, anchored position, size delta, scale, rotation
//     AnchorMin/Max, Pivot, AnchoredPosition, SizeDelta, LocalScale, Rotation and setters
//     LocalPosition / SetLocalPosition   the pivot relative to the parent's pivot (z kept)
//     OffsetMin / OffsetMax / SetOffsets the corners relative to the anchor corners
//     Size / SetSize / SetSizeOnAxis     the rectangle's size; setting it changes sizeDelta
//     SizeIn / LocalPositionIn           the same for a given parent size (for tree walks)
//     LocalRect                          the rectangle in its own units, pivot at the origin
//     ToCanvas                           local units -> canvas units of its root canvas
//     ScreenToLocal / LocalToScreen      window pixels <-> local units
//     ContainsScreenPoint                whether a window pixel lies inside the rectangle
#pragma once

#include "platform/view/view_math.hpp"

namespace zs::platform {

class Element;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform {
public:
    explicit RectTransform(Element& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec3 LocalScale() const { return scale_; }
    // Rotation around the pivot in degrees, counter-clockwise (z axis).
    float Rotation() const { return rotation_; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetLocalScale(Vec3 v);
    void SetRotation(float degrees);

    // The pivot's position relative to the parent's pivot, in the parent's units; z as stored.
    Vec3 LocalPosition() const;
    // Moves the pivot to `p` relative to the parent's pivot (changes anchoredPosition).
    void SetLocalPosition(Vec3 p);

    // Lower-left corner relative to the lower-left anchor corner.
    Vec2 OffsetMin() const;
    // Upper-right corner relative to the upper-right anchor corner.
    Vec2 OffsetMax() const;
    // Sets both offsets (the stretch form: anchors (0,0)-(1,1) with offsets 0 fills the parent).
    void SetOffsets(Vec2 min, Vec2 max);

    // The rectangle's size in its own units.
    Vec2 Size() const;
    // Gives the rectangle this size with the present anchors (changes sizeDelta).
    void SetSize(Vec2 size);
    void SetSizeOnAxis(Axis axis, float size);

    // Size and pivot position for a parent of `parentSize` with pivot `parentPivot` (the draw
    // pass walks down the tree with these instead of asking every parent again).
    Vec2 SizeIn(Vec2 parentSize) const;
    Vec2 LocalPositionIn(Vec2 parentSize, Vec2 parentPivot) const;
    // The rectangle in its own units: x, y of its lower-left corner relative to the pivot.
    RectF LocalRect() const;
    // Local units -> canvas units (origin lower-left of the root canvas, y up).
    Affine ToCanvas() const;
    // A window pixel (y down) -> local units; the point the element would see under a finger.
    Vec2 ScreenToLocal(Vec2 screen) const;
    // Local units -> window pixels.
    Vec2 LocalToScreen(Vec2 local) const;
    // Whether a window pixel lies inside the (possibly turned) rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    friend class Element;
    void Changed(bool layout);
    Vec2 ParentSize() const;
    Vec2 AnchorReference() const;

    Element* owner_;
    Vec2 anchorMin_{0.5F, 0.5F};
    Vec2 anchorMax_{0.5F, 0.5F};
    Vec2 pivot_{0.5F, 0.5F};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0F, 100.0F};
    Vec3 scale_{1, 1, 1};
    float rotation_ = 0;
    float z_ = 0;
};

}  // namespace zs::platform
