// The view's own component kinds and how templates set their fields.
#include <initializer_list>
#include <utility>

#include "platform/view/button.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/layout.hpp"
#include "platform/view/mask.hpp"
#include "platform/view/scroll_rect.hpp"
#include "platform/view/template.hpp"
#include "platform/view/text.hpp"

namespace zs::platform {

namespace {
// Ties the type names used in templates to the view's component classes. RegisterBuiltinComponents
// gives the registry each name and, for kinds with fields to set, a function that reads them. Such
// a function asks a FieldReader for fields by key and passes the values to the component's
// setters, through Set for plain values and SetEnum for named choices. Fields left out of a
// template keep what the component already has. Setters that take several values at once are first
// given the present ones to build on.
const std::initializer_list<std::pair<std::string_view, TextAlign>> Alignments = {
    {"UpperLeft", TextAlign::UpperLeft},       {"UpperCenter", TextAlign::UpperCenter},
    {"UpperRight", TextAlign::UpperRight},     {"MiddleLeft", TextAlign::MiddleLeft},
    {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
    {"LowerLeft", TextAlign::LowerLeft},       {"LowerCenter", TextAlign::LowerCenter},
    {"LowerRight", TextAlign::LowerRight},
};

// At namespace scope the array behind an initializer_list lives as long as the list itself, so
// this one can be passed by value for both axes.
const std::initializer_list<std::pair<std::string_view, FitMode>> FitModes = {
    {"Unconstrained", FitMode::Unconstrained},
    {"MinSize", FitMode::MinSize},
    {"PreferredSize", FitMode::PreferredSize}};

// Reads a field and hands it to a setter when present and well-formed.
template <class V, class C, class S>
void Set(FieldReader& r, std::string_view key, C& c, S setter)
{
    // This zero value reaches the setter only if Get returns true, so an absent field never resets
    // a default. V is named at each call because it appears in no parameter, and it can differ
    // from the setter's own parameter type, such as a reference.
    V v{};
    if (r.Get(key, v)) {
        (c.*setter)(v);
    }
}

// Like Set, for a value written as a name: "Filled" with the image type list gives
// ImageType::Filled. Callers spell out E because it cannot be deduced from a nested braced list.
template <class E, class C, class S>
void SetEnum(FieldReader& r, std::string_view key, C& c, S setter,
             std::initializer_list<std::pair<std::string_view, E>> names)
{
    E v{};
    if (r.GetEnum(key, v, names)) {
        (c.*setter)(v);
    }
}

// Serves plain Graphic components directly, and is the first step of ReadImage and ReadText, so a
// field added here reaches all three kinds.
void ReadGraphic(Graphic& g, FieldReader& r)
{
    Set<Color>(r, "color", g, &Graphic::SetColor);
    Set<bool>(r, "raycastTarget", g, &Graphic::SetRaycastTarget);
}

void ReadImage(Image& i, FieldReader& r)
{
    ReadGraphic(i, r);
    Set<std::string>(r, "sprite", i, &Image::SetSprite);
    SetEnum<ImageType>(r, "imageType", i, &Image::SetType,
                       {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    SetEnum<FillMethod>(r, "fillMethod", i, &Image::SetFillMethod,
                        {{"Horizontal", FillMethod::Horizontal},
                         {"Vertical", FillMethod::Vertical},
                         {"Radial360", FillMethod::Radial360}});
    Set<int>(r, "fillOrigin", i, &Image::SetFillOrigin);
    Set<float>(r, "fillAmount", i, &Image::SetFillAmount);
    Set<bool>(r, "fillClockwise", i, &Image::SetFillClockwise);
    Set<bool>(r, "preserveAspect", i, &Image::SetPreserveAspect);
    Set<float>(r, "cornerRadius", i, &Image::SetCornerRadius);
    Set<bool>(r, "circle", i, &Image::SetCircle);
    // Read as a Padding, then handed over edge by edge in the order left, top, right, bottom,
    // whatever order Padding declares its members in. Left 1, right 2, top 3 and bottom 4 become
    // {1, 3, 2, 4}.
    Padding border;
    if (r.Get("sliceBorder", border)) {
        i.SetSliceBorder({border.left, border.top, border.right, border.bottom});
    }
}

void ReadText(Text& t, FieldReader& r)
{
    ReadGraphic(t, r);
    Set<std::string>(r, "text", t, &Text::SetText);
    Set<float>(r, "fontSize", t, &Text::SetFontSize);
    Set<bool>(r, "bold", t, &Text::SetBold);
    SetEnum<TextAlign>(r, "alignment", t, &Text::SetAlignment, Alignments);
    Set<bool>(r, "wrap", t, &Text::SetWrap);
    Set<bool>(r, "richText", t, &Text::SetRichText);
    Set<float>(r, "lineSpacing", t, &Text::SetLineSpacing);
}

void ReadGroup(LayoutGroup& g, FieldReader& r)
{
    Set<Padding>(r, "padding", g, &LayoutGroup::SetPadding);
    SetEnum<TextAlign>(r, "childAlignment", g, &LayoutGroup::SetChildAlignment, Alignments);
}

void ReadGrid(GridLayoutGroup& g, FieldReader& r)
{
    ReadGroup(g, r);
    Set<Vec2>(r, "cellSize", g, &GridLayoutGroup::SetCellSize);
    Set<Vec2>(r, "spacing", g, &GridLayoutGroup::SetSpacing);
    SetEnum<Corner>(r, "startCorner", g, &GridLayoutGroup::SetStartCorner,
                    {{"UpperLeft", Corner::UpperLeft},
                     {"UpperRight", Corner::UpperRight},
                     {"LowerLeft", Corner::LowerLeft},
                     {"LowerRight", Corner::LowerRight}});
    SetEnum<StartAxis>(r, "startAxis", g, &GridLayoutGroup::SetStartAxis,
                       {{"Horizontal", StartAxis::Horizontal}, {"Vertical", StartAxis::Vertical}});
    SetEnum<Constraint>(r, "constraint", g, &GridLayoutGroup::SetConstraint,
                        {{"Flexible", Constraint::Flexible},
                         {"FixedColumnCount", Constraint::FixedColumnCount},
                         {"FixedRowCount", Constraint::FixedRowCount}});
    int count = 0;
    if (r.Get("constraintCount", count)) {
        // A count of 0 or -2 is reported through the reader and the group keeps the count it had;
        // 1 is the smallest that gets through.
        if (count < 1) {
            r.Fail("field \"constraintCount\" must be at least 1");
        } else {
            g.SetConstraintCount(count);
        }
    }
}

void ReadLinear(LinearLayoutGroup& g, FieldReader& r)
{
    ReadGroup(g, r);
    // A single number, unlike the grid's field of the same name, which is a Vec2.
    Set<float>(r, "spacing", g, &LinearLayoutGroup::SetSpacing);
    // Each setter below replaces two flags at once, so all four start from the group's present
    // values. If a template gives only controlChildWidth, the height flag goes back in unchanged;
    // starting from false would switch it off. This relies on Get leaving its target alone when
    // the field is absent.
    bool cw = g.ControlChildWidth(), ch = g.ControlChildHeight(), ew = g.ForceExpandWidth(), eh = g.ForceExpandHeight();
    r.Get("controlChildWidth", cw);
    r.Get("controlChildHeight", ch);
    r.Get("childForceExpandWidth", ew);
    r.Get("childForceExpandHeight", eh);
    g.SetControlChildSize(cw, ch);
    g.SetForceExpand(ew, eh);
    Set<bool>(r, "reverseArrangement", g, &LinearLayoutGroup::SetReverseArrangement);
}

void ReadFitter(ContentSizeFitter& f, FieldReader& r)
{
    // Starts from the present modes for the same reason: SetFit replaces both axes, and a template
    // may name just one.
    FitMode h = f.HorizontalFit(), v = f.VerticalFit();
    r.GetEnum("horizontalFit", h, FitModes);
    r.GetEnum("verticalFit", v, FitModes);
    f.SetFit(h, v);
}

void ReadLayoutElement(LayoutElement& e, FieldReader& r)
{
    Set<bool>(r, "ignoreLayout", e, &LayoutElement::SetIgnoreLayout);
    // Six separate numbers feed three setters that each take a pair. Starting from the present
    // sizes keeps the half a template leaves out: a minimum of (0, 20) with only minWidth 100
    // given becomes (100, 20).
    Vec2 min{e.MinWidth(), e.MinHeight()}, pref{e.PreferredWidth(), e.PreferredHeight()};
    Vec2 flex{e.FlexibleWidth(), e.FlexibleHeight()};
    r.Get("minWidth", min.x);
    r.Get("minHeight", min.y);
    r.Get("preferredWidth", pref.x);
    r.Get("preferredHeight", pref.y);
    r.Get("flexibleWidth", flex.x);
    r.Get("flexibleHeight", flex.y);
    e.SetMin(min);
    e.SetPreferred(pref);
    e.SetFlexible(flex);
}

void ReadScroll(ScrollRect& s, FieldReader& r)
{
    Set<std::string>(r, "content", s, &ScrollRect::SetContentPath);
    Set<std::string>(r, "viewport", s, &ScrollRect::SetViewportPath);
    Set<bool>(r, "horizontal", s, &ScrollRect::SetHorizontal);
    Set<bool>(r, "vertical", s, &ScrollRect::SetVertical);
    Set<bool>(r, "inertia", s, &ScrollRect::SetInertia);
    Set<float>(r, "decelerationRate", s, &ScrollRect::SetDecelerationRate);
    Set<float>(r, "elasticity", s, &ScrollRect::SetElasticity);
    SetEnum<MovementType>(r, "movementType", s, &ScrollRect::SetMovement,
                          {{"Unrestricted", MovementType::Unrestricted},
                           {"Elastic", MovementType::Elastic},
                           {"Clamped", MovementType::Clamped}});
}
}  // namespace

// The quoted names are the ones templates must use, so renaming one here breaks the templates that
// mention it. Kinds registered without a function have no fields read for them here.
void RegisterBuiltinComponents(ComponentRegistry& registry)
{
    registry.Register<Canvas>("Canvas", [](Canvas& c, FieldReader& r) {
        Set<int>(r, "sortingOrder", c, &Canvas::SetSortingOrder);
        Set<bool>(r, "overrideSorting", c, &Canvas::SetOverrideSorting);
    });
    registry.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, FieldReader& r) {
        SetEnum<ScaleMode>(r, "mode", s, &CanvasScaler::SetMode,
                           {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                            {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
        Set<Vec2>(r, "referenceResolution", s, &CanvasScaler::SetReferenceResolution);
        Set<float>(r, "matchWidthOrHeight", s, &CanvasScaler::SetMatchWidthOrHeight);
        Set<float>(r, "scaleFactor", s, &CanvasScaler::SetConstantScale);
    });
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, FieldReader& r) {
        Set<float>(r, "alpha", g, &CanvasGroup::SetAlpha);
        Set<bool>(r, "interactable", g, &CanvasGroup::SetInteractable);
        Set<bool>(r, "blocksRaycasts", g, &CanvasGroup::SetBlocksRaycasts);
        Set<bool>(r, "ignoreParentGroups", g, &CanvasGroup::SetIgnoreParentGroups);
    });
    registry.Register<Graphic>("Graphic", ReadGraphic);
    registry.Register<Image>("Image", ReadImage);
    registry.Register<Text>("Text", ReadText);
    registry.Register<Mask>(
        "Mask", [](Mask& m, FieldReader& r) { Set<bool>(r, "showMaskGraphic", m, &Mask::SetShowMaskGraphic); });
    registry.Register<RectMask>("RectMask");
    registry.Register<GridLayoutGroup>("GridLayoutGroup", ReadGrid);
    // The lambda takes the concrete group and passes it on as the shared base, so the horizontal
    // and vertical kinds read the same fields.
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                             [](HorizontalLayoutGroup& g, FieldReader& r) { ReadLinear(g, r); });
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                           [](VerticalLayoutGroup& g, FieldReader& r) { ReadLinear(g, r); });
    registry.Register<ContentSizeFitter>("ContentSizeFitter", ReadFitter);
    registry.Register<LayoutElement>("LayoutElement", ReadLayoutElement);
    registry.Register<ScrollRect>("ScrollRect", ReadScroll);
    registry.Register<Button>(
        "Button", [](Button& b, FieldReader& r) { Set<bool>(r, "interactable", b, &Button::SetInteractable); });
    // Its entries are callbacks, which code adds through AddEntry, so one made from a template
    // starts with none.
    registry.Register<EventTrigger>("EventTrigger");
}

}  // namespace zs::platform
