// A canvas at the reference resolution with a full-size background and the title in the middle.
#include "platform/launch/placeholder_screen.hpp"

#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"

namespace zs::platform::launch {
namespace {

// Builds a static screen out of nested elements: a canvas holding a full-size background and a
// centred card, which in turn holds an accent bar and the title. Elements that fill their parent
// go through Stretch; the others get anchors and a size of their own.
constexpr Color kBackground = Color::FromRgba(0xEEF2F8FF);
constexpr Color kInk = Color::FromRgba(0x344861FF);
constexpr Color kAccent = Color::FromRgba(0x325AAFFF);

void Stretch(Element& element)
{
    // Anchors on opposite corners with zero offsets tie the element to its parent's edges,
    // whatever the parent's size.
    element.Rect().SetAnchors({0, 0}, {1, 1});
    element.Rect().SetOffsets({0, 0}, {0, 0});
}

}  // namespace

void ShowPlaceholderScreen(World& world, const std::string& title)
{
    // Same colour as the Back image, so any area the canvas leaves uncovered does not stand out.
    world.SetClearColor(kBackground);
    Element& canvas = world.CreateElement("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    Stretch(canvas);

    Element& back = canvas.CreateChild("Back");
    Stretch(back);
    back.AddComponent<Image>().SetColor(kBackground);

    Element& card = canvas.CreateChild("Card");
    card.Rect().SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    card.Rect().SetSizeDelta({720, 240});
    Image& cardImage = card.AddComponent<Image>();
    cardImage.SetColor(Color::FromRgba(0xFFFFFFFF));
    cardImage.SetCornerRadius(40);

    Element& bar = card.CreateChild("Accent");
    bar.Rect().SetAnchors({0.5F, 0.0F}, {0.5F, 0.0F});
    bar.Rect().SetAnchoredPosition({0, 48});
    bar.Rect().SetSizeDelta({120, 10});
    Image& barImage = bar.AddComponent<Image>();
    barImage.SetColor(kAccent);
    // Half the bar's height of 10, which makes its ends round.
    barImage.SetCornerRadius(5);

    Element& label = card.CreateChild("AppName");
    // The label fills the card, so centring the text in the label centres it on the card.
    Stretch(label);
    Text& text = label.AddComponent<Text>();
    text.SetText(title);
    text.SetFontSize(72);
    text.SetBold(true);
    text.SetColor(kInk);
    text.SetAlignment(TextAlign::MiddleCenter);
}

}  // namespace zs::platform::launch
