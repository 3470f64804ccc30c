// NumberPad: labels, visibility, fill and the locked look of the number keys.
#include "play/view/number_pad.hpp"

#include <string>
#include <vector>

#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/world.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;

namespace {

// A locked key stands out by growing; the others step back.
constexpr float kLockedScale = 1.1F;
constexpr float kOtherScale = 0.9F;
constexpr float kOtherAlpha = 0.5F;
constexpr float kKeyGap = 12.0F;
constexpr float kShadowAlpha = 0.35F;

// The key's own picture and its face, which is drawn again over the shadow of a raised key.
std::vector<zp::Image*> FaceImages(zp::Element& key)
{
    // Missing images are left out, so callers can use each entry without a null check.
    std::vector<zp::Image*> images;
    for (zp::Image* image : {key.GetComponent<zp::Image>(), key.FindComponent<zp::Image>("Face")}) {
        if (image != nullptr) {
            images.push_back(image);
        }
    }
    return images;
}

}  // namespace

// Keeps plain pointers to the row and its children and replaces any earlier binding, so the row
// must outlive its use here. Children added later are not seen until the next Bind. A null row
// leaves an empty pad on which the other methods do nothing.
void NumberPad::Bind(zp::Element* row)
{
    row_ = row;
    keys_.clear();
    if (row == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        keys_.push_back(row->Child(i));
    }
}

zp::Element* NumberPad::Key(int key) const
{
    // An index out of range gives null, which SetKeyShown, KeyShown and SetFill rely on instead of
    // checking the range themselves.
    return key >= 0 && key < Count() ? keys_[static_cast<std::size_t>(key)] : nullptr;
}

void NumberPad::Setup(int count)
{
    if (row_ == nullptr) {
        return;
    }
    for (int i = 0; i < Count(); ++i) {
        zp::Element* key = Key(i);
        // Keys past `count` are hidden but stay in keys_, so Count() is the number of bound keys
        // and not of visible ones.
        key->SetActive(i < count);
        if (auto* text = key->FindComponent<zp::Text>("Text")) {
            text->SetText(std::to_string(i + 1));
        }
        SetFill(i, 0);
    }
    Arrange(count);
}

void NumberPad::Arrange(int count)
{
    // The keys share the row once, centred on their own middles so that a locked key grows in
    // place; later hidden keys leave their gap.
    if (count <= 0) {
        // A count of 0 would divide by zero below.
        return;
    }
    const float width = row_->Rect().Size().x;
    const float height = row_->Rect().Size().y;
    // In a row 996 wide, nine keys have eight gaps of 12, so each key is (996 - 96) / 9 = 100
    // wide. The centres lie at 50, 162 and so on up to 946, and the last key ends at 996.
    const float keyWidth = (width - kKeyGap * static_cast<float>(count - 1)) / static_cast<float>(count);
    for (int i = 0; i < count && i < Count(); ++i) {
        zp::RectTransform& rect = Key(i)->Rect();
        rect.SetAnchors({0, 0.5F}, {0, 0.5F});
        rect.SetPivot({0.5F, 0.5F});
        rect.SetSizeDelta({keyWidth, height});
        rect.SetAnchoredPosition({keyWidth / 2 + static_cast<float>(i) * (keyWidth + kKeyGap), 0});
    }
}

void NumberPad::SetKeyShown(int key, bool shown)
{
    if (zp::Element* element = Key(key); element != nullptr && element->ActiveSelf() != shown) {
        element->SetActive(shown);
    }
}

bool NumberPad::KeyShown(int key) const
{
    const zp::Element* element = Key(key);
    return element != nullptr && element->ActiveSelf();
}

void NumberPad::SetTextColor(zp::Color color)
{
    for (zp::Element* key : keys_) {
        if (auto* text = key->FindComponent<zp::Text>("Text")) {
            // Each digit keeps its alpha, so the dimming set by ShowLock survives a change of
            // colour.
            color.a = text->GetColor().a;
            text->SetColor(color);
        }
    }
}

void NumberPad::SetFill(int key, float amount)
{
    if (zp::Element* element = Key(key)) {
        if (auto* fill = element->FindComponent<zp::Image>("Image")) {
            fill->SetFillAmount(amount);
        }
    }
}

// With number 4 locked, key 3 grows to 1.1 with a full fill and its shadow, and the others go to
// 0.9 at half alpha. With 0 no key matches, and all return to full size and alpha with an empty
// fill.
void NumberPad::ShowLock(std::int32_t locked_number)
{
    const bool selected = locked_number > 0;
    for (int i = 0; i < Count(); ++i) {
        zp::Element* key = Key(i);
        const bool locked = i + 1 == locked_number;
        const float scale = !selected ? 1.0F : locked ? kLockedScale : kOtherScale;
        key->Rect().SetLocalScale({scale, scale, 1});
        // While a number is locked, the fills of the other keys are left as they are; they are
        // emptied only when no number is locked.
        if (locked || !selected) {
            SetFill(i, locked ? 1.0F : 0.0F);
        }
        const float alpha = selected && !locked ? kOtherAlpha : 1.0F;
        for (zp::Image* image : FaceImages(*key)) {
            image->SetAlpha(alpha);
        }
        if (zp::Element* shadow = key->Find("Shadow")) {
            shadow->SetActive(locked);
        }
        if (auto* text = key->FindComponent<zp::Text>("Text")) {
            text->SetAlpha(alpha);
        }
    }
}

// Faces keep the alpha that ShowLock gave them, while the shadow gets its fixed alpha each time
// because the palette colour would otherwise replace it. The digits are not painted here but in
// SetTextColor.
void NumberPad::Paint()
{
    for (zp::Element* key : keys_) {
        for (zp::Image* image : FaceImages(*key)) {
            zp::Color color = GetColor(PartPoint::TitleColor);
            color.a = image->GetColor().a;
            image->SetColor(color);
        }
        if (auto* shadow = key->FindComponent<zp::Image>("Shadow")) {
            zp::Color color = GetColor(PartPoint::LineColor);
            color.a = kShadowAlpha;
            shadow->SetColor(color);
        }
        if (auto* fill = key->FindComponent<zp::Image>("Image")) {
            fill->SetColor(GetColor(PartPoint::SudoCurrent));
        }
    }
}

}  // namespace Zelto::Sudoku
