// Layout groups, size fitters and the layout pass.
#include "platform/view/layout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/view/graphic.hpp"

namespace zs::platform {

namespace {

float On(Axis axis, Vec2 v) { return axis == Axis::Horizontal ? v.x : v.y; }

float PaddingOn(Axis axis, const Padding& p) { return axis == Axis::Horizontal ? p.left + p.right : p.top + p.bottom; }

float LeadingPadding(Axis axis, const Padding& p) { return axis == Axis::Horizontal ? p.left : p.top; }

// Zero stands for a kind without a role, and Live refuses it at compile time. A new kind that Live
// is to find needs its own specialization here.
template <class T>
constexpr std::uint32_t RoleOf = 0;
template <>
constexpr std::uint32_t RoleOf<LayoutGroup> = RoleLayoutGroup;
template <>
constexpr std::uint32_t RoleOf<ContentSizeFitter> = RoleFitter;
template <>
constexpr std::uint32_t RoleOf<LayoutElement> = RoleLayoutElement;

// The first live component of class T on `e` (the pass asks this of every element: no allocation).
template <class T>
T* Live(const Element& e)
{
    static_assert(RoleOf<T> != 0, "a layout kind with a role");
    // Most of the tree can be dismissed by this bit test, without looping over components or
    // casting.
    if ((e.Roles() & RoleOf<T>) == 0) {
        return nullptr;
    }
    for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
        if (auto* c = dynamic_cast<T*>(e.ComponentAt(i)); c != nullptr && c->IsActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

// Places a child `pos` units from the parent's left (or top) edge with `size` along `axis`.
void PlaceChild(Element& child, Axis axis, float pos, float size)
{
    RectTransform& rt = child.Rect();
    // The current values are read first so that the other axis is written back unchanged; the two
    // axes are placed in separate passes.
    Vec2 amin = rt.AnchorMin(), amax = rt.AnchorMax(), delta = rt.SizeDelta(), at = rt.AnchoredPosition();
    const Vec2 pivot = rt.Pivot();
    if (axis == Axis::Horizontal) {
        // With both anchors on the same edge, the size delta is the size itself. The anchored
        // position refers to the pivot: pos 10, size 100 and pivot 0.5 give 60.
        amin.x = amax.x = 0;
        delta.x = size;
        at.x = pos + pivot.x * size;
    } else {
        // Local y grows upward from the top anchor, so the distance downward is negated: pos 10,
        // size 40 and pivot 0.5 give -30.
        amin.y = amax.y = 1;
        delta.y = size;
        at.y = -(pos + (1 - pivot.y) * size);
    }
    rt.SetAnchors(amin, amax);
    rt.SetSizeDelta(delta);
    rt.SetAnchoredPosition(at);
}
}  // namespace

// ---- measuring ----

LayoutSizes MeasureElement(const Element& e, Axis axis, float otherAxisSize)
{
    // A live layout group answers for the element and its graphics are then not asked. Without a
    // group the largest preferred size among the live graphics counts. A LayoutElement can
    // override either result afterwards, value by value.
    LayoutSizes s;
    if (const LayoutGroup* group = Live<LayoutGroup>(e)) {
        s = group->Measure(axis, otherAxisSize);
    } else if ((e.Roles() & RoleGraphic) != 0) {
        for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
            const auto* g = dynamic_cast<const Graphic*>(e.ComponentAt(i));
            if (g == nullptr || !g->IsActiveAndEnabled()) {
                continue;
            }
            // For heights the caller's width is passed on as the limit; for widths there is no
            // limit to give yet and 0 is passed.
            if (auto size = g->PreferredSize(axis == Axis::Horizontal ? 0 : otherAxisSize)) {
                s.preferred = std::max(s.preferred, On(axis, *size));
            }
        }
    }
    if (const LayoutElement* hint = Live<LayoutElement>(e)) {
        const bool h = axis == Axis::Horizontal;
        const float min = h ? hint->MinWidth() : hint->MinHeight();
        const float pref = h ? hint->PreferredWidth() : hint->PreferredHeight();
        const float flex = h ? hint->FlexibleWidth() : hint->FlexibleHeight();
        // A negative hint means "not set" and leaves the measured value alone, while 0 is a real
        // value and replaces it.
        s.min = min >= 0 ? min : s.min;
        s.preferred = pref >= 0 ? pref : s.preferred;
        s.flexible = flex >= 0 ? flex : s.flexible;
    }
    // Preferred is kept at or above the minimum: a minimum of 50 with a preferred size of 30 gives
    // 50. Arrange interpolates between the two and relies on this order.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

// ---- LayoutGroup ----

void LayoutGroup::SetPadding(Padding padding) { Change(padding_, padding, true); }

void LayoutGroup::SetChildAlignment(TextAlign alignment) { Change(alignment_, alignment, true); }

std::vector<Element*> LayoutGroup::LayoutChildren() const
{
    // Children stay in sibling order. Inactive ones take up no room, and the ignore flag counts
    // only while its LayoutElement is live.
    std::vector<Element*> out;
    const Element& e = GetElement();
    for (std::size_t i = 0; i < e.ChildCount(); ++i) {
        Element* child = e.Child(i);
        if (!child->ActiveSelf()) {
            continue;
        }
        const LayoutElement* hint = Live<LayoutElement>(*child);
        if (hint == nullptr || !hint->IgnoreLayout()) {
            out.push_back(child);
        }
    }
    return out;
}

float LayoutGroup::AlignOffset(Axis axis, float available, float used) const
{
    // The alignment is read as a cell of a 3 by 3 table, column a % 3 and row a / 3, each worth
    // half of the free space. Value 5 is column 2, row 1: with 300 available and 100 used, the
    // horizontal offset is 200 and the vertical one 100. If the content is larger than the space,
    // the offset turns negative and centred content sticks out on both sides.
    const int a = static_cast<int>(alignment_);
    const int step = axis == Axis::Horizontal ? a % 3 : a / 3;
    return (available - used) * 0.5F * static_cast<float>(step);
}

// ---- GridLayoutGroup ----

void GridLayoutGroup::SetCellSize(Vec2 size) { Change(cellSize_, size, true); }
void GridLayoutGroup::SetSpacing(Vec2 spacing) { Change(spacing_, spacing, true); }
void GridLayoutGroup::SetStartCorner(Corner corner) { Change(corner_, corner, true); }
void GridLayoutGroup::SetStartAxis(StartAxis axis) { Change(startAxis_, axis, true); }
void GridLayoutGroup::SetConstraint(Constraint constraint) { Change(constraint_, constraint, true); }
void GridLayoutGroup::SetConstraintCount(int count) { Change(constraintCount_, std::max(1, count), true); }

namespace {
// Rounds up, so 7 items in rows of 3 need 3 rows. Zero items give 0, which is why callers that
// need a row or column raise the result to 1.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// How many cells of `unit` fit in `span`: at least one, and never past what an int holds, whatever
// sizes (infinite, NaN, 1e308) a template gives.
int CellsThatFit(float span, float unit)
{
    constexpr float kMostCells = 1.0e6F;
    const float cells = unit > 0 ? std::floor(span / unit) : 1.0F;
    // A NaN fails the comparison and ends up as 1. The limit is applied before the cast because
    // converting a float outside the range of int is undefined.
    return cells >= 1.0F ? static_cast<int>(std::min(cells, kMostCells)) : 1;
}
}  // namespace

std::pair<int, int> GridLayoutGroup::GridShape(int n, float width) const
{
    const Padding p = GetPadding();
    const Vec2 size = Rect().Size();
    int cols = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cols = constraintCount_;
        rows = std::max(1, CeilDiv(n, cols));
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        cols = std::max(1, CeilDiv(n, rows));
    } else {
        // A row of k cells has only k - 1 gaps, so one gap is added to let each cell count as cell
        // plus gap. Width 340, padding 10 on both sides, cells of 100 and a gap of 10 give 330.001
        // / 110, so 3 columns. The 0.001 keeps rounding from turning such an exact fit into 2.
        const float w = width - p.left - p.right + spacing_.x + 0.001F;
        const float h = size.y - p.top - p.bottom + spacing_.y + 0.001F;
        cols = CellsThatFit(w, cellSize_.x + spacing_.x);
        rows = CellsThatFit(h, cellSize_.y + spacing_.y);
    }
    return {cols, rows};
}

LayoutSizes GridLayoutGroup::Measure(Axis axis, float otherAxisSize) const
{
    (void)otherAxisSize;
    const int n = static_cast<int>(LayoutChildren().size());
    const Padding p = GetPadding();
    int count = 1;
    if (axis == Axis::Horizontal) {
        if (constraint_ == Constraint::Flexible) {
            // A flexible grid prefers a roughly square shape and can shrink to one column. Seven
            // children give ceil(2.65) = 3 columns; with cells of 100, a gap of 10 and no padding
            // that is a minimum of 100 and a preferred width of 320.
            const int pref = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
            const float unit = cellSize_.x + spacing_.x;
            return {p.left + p.right + cellSize_.x, p.left + p.right + unit * static_cast<float>(pref) - spacing_.x, 0};
        }
        count = GridShape(n, Rect().Size().x).first;
    } else {
        const auto [cols, rows] = GridShape(n, Rect().Size().x);
        // The height comes from the rows the children need at the current width, not from the rows
        // that fit, so the width has to be settled before this is called.
        count = constraint_ == Constraint::FixedRowCount ? rows : std::max(1, CeilDiv(n, cols));
    }
    const float cell = On(axis, cellSize_), gap = On(axis, spacing_);
    // The count is at least 1 here, so an empty grid still asks for the room of one cell.
    const float total = PaddingOn(axis, p) + cell * static_cast<float>(count) + gap * static_cast<float>(count - 1);
    return {total, total, 0};
}

void GridLayoutGroup::Arrange(Axis axis)
{
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) {
        return;
    }
    const Vec2 size = Rect().Size();
    auto [cols, rows] = GridShape(n, size.x);
    const bool horizontalFirst = startAxis_ == StartAxis::Horizontal;
    // This is how many cells are filled along the start axis before the grid moves on to the next
    // line.
    const int perMain = horizontalFirst ? cols : rows;
    // The counts are limited to what n children can fill, so that alignment moves the occupied
    // block and not the empty cells: 2 children in a grid of 5 columns are aligned as a block 2
    // wide.
    const int usedCols = horizontalFirst ? std::clamp(cols, 1, n) : std::clamp(cols, 1, CeilDiv(n, perMain));
    const int usedRows = horizontalFirst ? std::clamp(rows, 1, CeilDiv(n, perMain)) : std::clamp(rows, 1, n);
    const int used = axis == Axis::Horizontal ? usedCols : usedRows;
    const float cell = On(axis, cellSize_), gap = On(axis, spacing_);
    const float required = cell * static_cast<float>(used) + gap * static_cast<float>(used - 1);
    const Padding p = GetPadding();
    const float start = LeadingPadding(axis, p) + AlignOffset(axis, On(axis, size) - PaddingOn(axis, p), required);
    const int corner = static_cast<int>(corner_);
    for (int i = 0; i < n; ++i) {
        // With 3 cells to a line and a horizontal start axis, child 4 lands at x 1, y 1.
        int x = horizontalFirst ? i % perMain : i / perMain;
        int y = horizontalFirst ? i / perMain : i % perMain;
        // An odd corner value fills from the right and the values 2 and 3 from the bottom.
        // Mirroring is done within the used block: with 3 used columns, x 0 becomes 2.
        if (corner % 2 == 1) {
            x = usedCols - 1 - x;
        }
        if (corner / 2 == 1) {
            y = usedRows - 1 - y;
        }
        const int index = axis == Axis::Horizontal ? x : y;
        PlaceChild(*children[static_cast<std::size_t>(i)], axis, start + (cell + gap) * static_cast<float>(index),
                   cell);
    }
}

// ---- horizontal and vertical groups ----

void LinearLayoutGroup::SetSpacing(float spacing) { Change(spacing_, spacing, true); }

void LinearLayoutGroup::SetControlChildSize(bool width, bool height)
{
    Change(controlWidth_, width, true);
    Change(controlHeight_, height, true);
}

void LinearLayoutGroup::SetForceExpand(bool width, bool height)
{
    Change(expandWidth_, width, true);
    Change(expandHeight_, height, true);
}

void LinearLayoutGroup::SetReverseArrangement(bool reverse) { Change(reverse_, reverse, true); }

namespace {
struct ChildSizes {
    Element* element;
    LayoutSizes sizes;
};
}  // namespace

static std::vector<ChildSizes> SizesOf(const std::vector<Element*>& children, Axis axis, bool control, bool expand)
{
    std::vector<ChildSizes> out;
    out.reserve(children.size());
    for (Element* c : children) {
        LayoutSizes s;
        if (control) {
            s = MeasureElement(*c, axis,
                               On(axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal, c->Rect().Size()));
        } else {
            // A child whose size the group does not control counts with its current size as both
            // minimum and preferred, so it neither shrinks nor grows.
            const float size = On(axis, c->Rect().Size());
            s = {size, size, 0};
        }
        if (expand) {
            // Expanding gives a weight of at least 1, and a larger weight from a LayoutElement is
            // kept.
            s.flexible = std::max(s.flexible, 1.0F);
        }
        out.push_back({c, s});
    }
    return out;
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis, float otherAxisSize) const
{
    (void)otherAxisSize;
    const bool h = axis == Axis::Horizontal;
    const auto sizes = SizesOf(LayoutChildren(), axis, h ? controlWidth_ : controlHeight_,
                               h ? expandWidth_ : expandHeight_);
    LayoutSizes out;
    const float pad = PaddingOn(axis, GetPadding());
    // Along the group's main axis the children add up, with gaps between them; across it the
    // largest child decides.
    if (axis == main_) {
        for (const auto& c : sizes) {
            out.min += c.sizes.min;
            out.preferred += c.sizes.preferred;
            out.flexible += c.sizes.flexible;
        }
        // The size is unsigned, so without the test for empty the subtraction would wrap round to
        // a huge number of gaps.
        const float gaps = sizes.empty() ? 0 : spacing_ * static_cast<float>(sizes.size() - 1);
        out.min += gaps;
        out.preferred += gaps;
    } else {
        for (const auto& c : sizes) {
            out.min = std::max(out.min, c.sizes.min);
            out.preferred = std::max(out.preferred, c.sizes.preferred);
            out.flexible = std::max(out.flexible, c.sizes.flexible);
        }
    }
    out.min += pad;
    out.preferred += pad;
    return out;
}

void LinearLayoutGroup::Arrange(Axis axis)
{
    const bool h = axis == Axis::Horizontal;
    const bool control = h ? controlWidth_ : controlHeight_;
    auto children = LayoutChildren();
    if (reverse_) {
        std::reverse(children.begin(), children.end());
    }
    const auto sizes = SizesOf(children, axis, control, h ? expandWidth_ : expandHeight_);
    const Padding p = GetPadding();
    const float available = On(axis, Rect().Size()) - PaddingOn(axis, p);
    const float lead = LeadingPadding(axis, p);
    if (axis != main_) {
        for (const auto& c : sizes) {
            const LayoutSizes& s = c.sizes;
            // Across the main axis a flexible child fills the available space, though not below
            // its minimum. Others take what is available between minimum and preferred: with 50
            // and 120, an available 200 gives 120, 80 gives 80 and 30 gives 50.
            const float size = !control ? s.preferred
                                        : (s.flexible > 0 ? std::max(available, s.min)
                                                          : std::clamp(available, s.min, std::max(s.min, s.preferred)));
            PlaceChild(*c.element, axis, lead + AlignOffset(axis, available, size), size);
        }
        return;
    }
    float sumMin = 0, sumPref = 0, sumFlex = 0;
    for (const auto& c : sizes) {
        sumMin += c.sizes.min;
        sumPref += c.sizes.preferred;
        sumFlex += c.sizes.flexible;
    }
    const float gaps = sizes.empty() ? 0 : spacing_ * static_cast<float>(sizes.size() - 1);
    const float space = available - gaps;
    // When space is short, the children move from preferred towards minimum by the same fraction.
    // Minimums of 100 in total, preferred sizes of 300 and a space of 200 give 0.5, so each
    // controlled child gets halfway between its two sizes. Equal sums would divide by zero and
    // take 1 instead.
    const float squeeze = sumPref > sumMin ? std::clamp((space - sumMin) / (sumPref - sumMin), 0.0F, 1.0F) : 1.0F;
    const float extra = std::max(0.0F, space - sumPref);
    float used = gaps;
    std::vector<float> slot(sizes.size()), size(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const LayoutSizes& s = sizes[i].sizes;
        // Space beyond the preferred sizes is shared by weight: an extra 100 with weights 1 and 3
        // gives 25 and 75.
        const float grow = sumFlex > 0 ? extra * s.flexible / sumFlex : 0;
        size[i] = control ? (space < sumPref ? Lerp(s.min, s.preferred, squeeze) : s.preferred + grow) : s.preferred;
        // The slot is the room set aside for a child. An uncontrolled child keeps its own size
        // while its slot still grows, so expanding spreads such children apart without stretching
        // them.
        slot[i] = control ? size[i] : s.preferred + grow;
        used += slot[i];
    }
    // If flexible children have taken up the extra space, nothing is left to align; otherwise the
    // whole row or column is shifted as one block.
    float pos = lead + (sumFlex > 0 && extra > 0 ? 0 : AlignOffset(axis, available, used));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Places the child within its slot by the group's alignment: a child of 100 in a slot of
        // 150 moves by 25 when centred. For controlled children slot and size are equal and this
        // is 0.
        const float inSlot = (slot[i] - size[i]) * 0.5F *
                             static_cast<float>(h ? static_cast<int>(ChildAlignment()) % 3
                                                  : static_cast<int>(ChildAlignment()) / 3);
        PlaceChild(*sizes[i].element, axis, pos + inSlot, size[i]);
        pos += slot[i] + spacing_;
    }
}

// ---- fitters and hints ----

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical)
{
    Change(horizontal_, horizontal, true);
    Change(vertical_, vertical, true);
}

void LayoutElement::SetIgnoreLayout(bool ignore) { Change(ignore_, ignore, true); }
void LayoutElement::SetMin(Vec2 size) { Change(min_, size, true); }
void LayoutElement::SetPreferred(Vec2 size) { Change(preferred_, size, true); }
void LayoutElement::SetFlexible(Vec2 weights) { Change(flexible_, weights, true); }

// ---- the pass ----

namespace {
void FitSizes(Element& e, Axis axis)
{
    if (!e.ActiveSelf()) {
        return;
    }
    // Children are fitted first, because measuring the parent may read their current sizes.
    for (std::size_t i = 0; i < e.ChildCount(); ++i) {
        FitSizes(*e.Child(i), axis);
    }
    const ContentSizeFitter* fitter = Live<ContentSizeFitter>(e);
    if (fitter == nullptr) {
        return;
    }
    const FitMode mode = axis == Axis::Horizontal ? fitter->HorizontalFit() : fitter->VerticalFit();
    if (mode == FitMode::Unconstrained) {
        return;
    }
    // In the vertical pass the element's own width, already settled by the horizontal pass, is
    // handed on for content whose height depends on it.
    const LayoutSizes s = MeasureElement(e, axis, axis == Axis::Horizontal ? 0 : e.Rect().Size().x);
    e.Rect().SetSizeOnAxis(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

void ArrangeGroups(Element& e, Axis axis)
{
    if (!e.ActiveSelf()) {
        return;
    }
    // The group places its children before the walk goes down, since a nested group divides up the
    // size its parent has just given it.
    if (LayoutGroup* group = Live<LayoutGroup>(e)) {
        group->Arrange(axis);
    }
    for (std::size_t i = 0; i < e.ChildCount(); ++i) {
        ArrangeGroups(*e.Child(i), axis);
    }
}
}  // namespace

void RunLayout(Element& root)
{
    if (!root.ActiveInHierarchy()) {
        return;
    }
    // The horizontal axis is finished for the whole tree before the vertical one starts, because
    // heights may depend on widths, as with a grid's number of columns. Within an axis, fitting
    // runs before arranging so that groups see the fitted sizes.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        FitSizes(root, axis);
        ArrangeGroups(root, axis);
    }
}

}  // namespace zs::platform
