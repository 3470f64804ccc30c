// The card's slide in and out, its content and its buttons.
#include "moregames/moregame_card.hpp"

#include <memory>

#include "core/child_action.hpp"
#include "platform/log.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "scenes/re_button.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::WithChild;

namespace {

// The state that the button listeners and the slide's end share through a shared_ptr, which keeps
// it alive as long as one of them holds it. It keeps the root's id, not a pointer, so a lookup
// after the root is gone gives null instead of a stale address. The world is held by reference and
// must outlive the card.
struct Card {
    zp::World& world;
    zp::ObjectId id;
    float height;
    MoregameCardHooks hooks;
    // Set at the first Close and not cleared again, so a second press during the slide out starts
    // no second tween.
    bool closing = false;

    zp::Element* Root() const { return world.FindElement(id); }
    // The child that moves; "background" lies outside it and stays in place during the slides.
    zp::Element* Slider() const { return Root() != nullptr ? Root()->Find("canvas_root") : nullptr; }
    void SetInteractable(bool on) const
    {
        if (zp::Element* root = Root()) {
            if (auto* group = root->GetComponent<zp::CanvasGroup>()) {
                group->SetInteractable(on);
            }
        }
    }
};

// Slides the card out in 0.5 s: a wait of 0.15 s, a small lift of 0.1 s, then 0.25 s down. With a
// height of 1920 the offset goes to 96 and then to -1920.
void Close(const std::shared_ptr<Card>& card)
{
    zp::Element* slider = card->Slider();
    if (card->closing || slider == nullptr) {
        return;
    }
    card->closing = true;
    // Buttons go dead at once, so that nothing more can be pressed while the card leaves.
    card->SetInteractable(false);
    const float x = slider->Rect().AnchoredPosition().x;
    zp::Tween& tween = card->world.Tweens().Create();
    tween.Interval(0.15F);
    tween.Then(zp::AnchorMoveTo(*slider, {x, 0.05F * card->height}, 0.1F));
    tween.Then(zp::AnchorMoveTo(*slider, {x, -card->height}, 0.25F));
    // The captured card keeps the hooks alive until the slide ends. The root is looked up again
    // because it may have gone meanwhile, and closed runs after the removal in either case.
    tween.OnComplete([card] {
        if (zp::Element* root = card->Root()) {
            root->Destroy();
        }
        if (card->hooks.closed) {
            card->hooks.closed();
        }
    });
}

void Listen(const zp::Element& root, std::string_view path, std::function<void()> action)
{
    WithChild<GameFrame::UIs::REButton>(root, path,
                                        [&](GameFrame::UIs::REButton& button) { button.ResetListener(action); });
}

void Fill(const zp::Element& root, const MoregameCardContent& content)
{
    // An empty name leaves the template's picture untouched. A given one also gets plain white, so
    // that no tint set earlier colours the picture.
    const auto picture = [&root](std::string_view path, const std::string& name) {
        if (!name.empty()) {
            WithChild<zp::Image>(root, path, [&](zp::Image& image) {
                image.SetSprite(name);
                image.SetColor({1, 1, 1, 1});
            });
        }
    };
    picture("canvas_root/game_feature", content.featurePicture);
    picture("canvas_root/download/game_icon", content.iconPicture);
    WithChild<zp::Text>(root, "canvas_root/download/game_title",
                        [&](zp::Text& text) { text.SetText(content.config.game_title); });
    WithChild<zp::Text>(root, "canvas_root/download/game_description",
                        [&](zp::Text& text) { text.SetText(content.config.game_description); });
}

}  // namespace

zp::Element* OpenMoregameCard(zp::World& world, const MoregameCardContent& content, MoregameCardHooks hooks)
{
    zp::Element* root = world.Clone(kMoregameCardTemplate);
    if (root == nullptr) {
        zp::log::Error("the cross-promotion card template is missing from the built-in resources");
        return nullptr;
    }
    // The slide distance is the template's reference height, or 1920 when it has no scaler.
    const auto* scaler = root->GetComponent<zp::CanvasScaler>();
    auto card = std::make_shared<Card>(
        Card{world, root->Id(), scaler != nullptr ? scaler->ReferenceResolution().y : 1920.0F, std::move(hooks)});
    // Painting comes before Fill, so the app's own texts and pictures replace whatever the theme
    // put in the same places.
    if (card->hooks.paint) {
        card->hooks.paint(*root);
    }
    Fill(*root, content);
    // Copied because content belongs to the caller and may be gone by the time a button is
    // pressed.
    const std::string link = content.config.game_link;
    // The card closes whether or not the link could be opened.
    auto download = [card, link] {
        if (IsOpenableLink(link)) {
            if (card->hooks.open) {
                card->hooks.open(link);
            }
        } else {
            zp::log::Warning("the promoted app's link is not an https address; it is not opened");
        }
        Close(card);
    };
    Listen(*root, "canvas_root/download", download);
    Listen(*root, "canvas_root/download/btn_download", download);
    Listen(*root, "canvas_root/btn_close", [card] { Close(card); });
    Listen(*root, "background", [card] { Close(card); });

    // Off until the slide in completes, which turns the buttons on again.
    card->SetInteractable(false);
    if (zp::Element* slider = card->Slider()) {
        // The slide in mirrors Close: from -height, after 0.15 s, up to 5% above the resting place
        // in 0.25 s, then back to 0 in 0.1 s. The sideways position is kept.
        const float x = slider->Rect().AnchoredPosition().x;
        slider->Rect().SetAnchoredPosition({x, -card->height});
        zp::Tween& tween = world.Tweens().Create();
        tween.Interval(0.15F);
        tween.Then(zp::AnchorMoveTo(*slider, {x, 0.05F * card->height}, 0.25F));
        tween.Then(zp::AnchorMoveTo(*slider, {x, 0}, 0.1F));
        tween.OnComplete([card] { card->SetInteractable(true); });
    }
    return root;
}

}  // namespace Zelto::Sudoku
