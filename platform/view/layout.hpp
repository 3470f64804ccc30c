// Automatic layout: groups that place their children, size fitters and per-element hints.
//
// A layout pass runs before drawing whenever something that affects layout changed (children
// added, removed, activated or reordered; sizes; texts; layout settings), or at once through
// World::RebuildLayout. A disabled group leaves its children where the last pass put them.
// Children that are inactive or carry a LayoutElement with ignoreLayout are left alone. Groups
// place children by their top-left corner: anchors and pivot of a placed child are set to (0, 1).
//
// Index
//   Padding              left, right, top, bottom in canvas units
//   Corner, StartAxis, Constraint   grid options
//   LayoutGroup          base: padding, child alignment, enabled switch
//   GridLayoutGroup      cells of a fixed size in rows and columns (fixed count of either, or flexible)
//   HorizontalLayoutGroup / VerticalLayoutGroup   children in a row / a column; spacing,
//                        control of child sizes, force-expand, reverse order
//   FitMode              Unconstrained, MinSize, PreferredSize
//   ContentSizeFitter    sizes its own element to its content's preferred size
//   LayoutElement        min/preferred/flexible sizes for a parent group; ignoreLayout
//   LayoutSizes          min, preferred, flexible along one axis (what the pass computes)
#pragma once

#include "platform/view/component.hpp"
#include "platform/view/text.hpp"

namespace zs::platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutGroup : public Component {
public:
    std::uint32_t Roles() const override { return RoleLayoutGroup; }
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding);
    // Where the block of children sits when it is smaller than the group.
    TextAlign ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAlign alignment);

    // Sizes the group asks of its parent along an axis (computed by the layout pass).
    virtual LayoutSizes Measure(Axis axis, float otherAxisSize) const = 0;
    // Places the children inside the group's rectangle along an axis.
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    // The children that take part (active, not ignoring layout), in sibling order.
    std::vector<Element*> LayoutChildren() const;
    // Offset of a block of `used` units inside `available` for the child alignment.
    float AlignOffset(Axis axis, float available, float used) const;

private:
    Padding padding_;
    TextAlign alignment_ = TextAlign::UpperLeft;
};

enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class StartAxis { Horizontal, Vertical };
enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    Corner StartCorner() const { return corner_; }
    void SetStartCorner(Corner corner);
    StartAxis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis axis);
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    LayoutSizes Measure(Axis axis, float otherAxisSize) const override;
    void Arrange(Axis axis) override;
    // Columns and rows used for `childCount` children in a group `width` wide.
    std::pair<int, int> GridShape(int childCount, float width) const;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Corner corner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

// Shared by the horizontal and vertical groups.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    // The group sets the children's sizes along that axis from their layout sizes.
    bool ControlChildWidth() const { return controlWidth_; }
    bool ControlChildHeight() const { return controlHeight_; }
    void SetControlChildSize(bool width, bool height);
    // Children share extra space along that axis (with control: they grow; without: they spread).
    bool ForceExpandWidth() const { return expandWidth_; }
    bool ForceExpandHeight() const { return expandHeight_; }
    void SetForceExpand(bool width, bool height);
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool reverse);

    LayoutSizes Measure(Axis axis, float otherAxisSize) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis main) : main_(main) {}
    LinearLayoutGroup(const LinearLayoutGroup&) = default;

private:
    Axis main_;
    float spacing_ = 0;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    std::uint32_t Roles() const override { return RoleFitter; }
    FitMode HorizontalFit() const { return horizontal_; }
    FitMode VerticalFit() const { return vertical_; }
    void SetFit(FitMode horizontal, FitMode vertical);

protected:
    void OnEnable() override { MarkLayoutDirty(); }

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

// Hints for the parent group; a negative value means "not set".
class LayoutElement : public Component {
public:
    std::uint32_t Roles() const override { return RoleLayoutElement; }
    bool IgnoreLayout() const { return ignore_; }
    void SetIgnoreLayout(bool ignore);
    float MinWidth() const { return min_.x; }
    float MinHeight() const { return min_.y; }
    float PreferredWidth() const { return preferred_.x; }
    float PreferredHeight() const { return preferred_.y; }
    float FlexibleWidth() const { return flexible_.x; }
    float FlexibleHeight() const { return flexible_.y; }
    void SetMin(Vec2 size);
    void SetPreferred(Vec2 size);
    void SetFlexible(Vec2 weights);

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

private:
    bool ignore_ = false;
    Vec2 min_{-1, -1};
    Vec2 preferred_{-1, -1};
    Vec2 flexible_{-1, -1};
};

// The sizes an element offers its parent group along an axis (layout element hints, then its
// group, then its graphic's preferred size, else its rectangle's size as a fixed amount).
LayoutSizes MeasureElement(const Element& element, Axis axis, float otherAxisSize);
// Lays out every canvas below `root` (or `root` itself) now.
void RunLayout(Element& root);

}  // namespace zs::platform
