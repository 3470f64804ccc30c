// MessageBox: binding the card, the two forms and closing after the caller's action.
#include "gameui/message_box.hpp"

#include "content/localization_helper.hpp"
#include "core/child_action.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/world.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button.hpp"
#include "scenes/scene_effects.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::SetChildActive;
using GameFrame::Extension::WithChild;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;

namespace {

// An empty key means "no text" and skips the lookup.
std::string Localized(std::string_view key)
{
    return key.empty() ? std::string() : GameFrame::Common::LocalizationHelper::Text(key);
}

void Label(const zp::Element& from, std::string_view path, std::string text, PartPoint colour)
{
    WithChild<zp::Text>(from, path, [&](zp::Text& t) {
        t.SetText(std::move(text));
        t.SetColor(GetColor(colour));
    });
}

}  // namespace

MessageBox* MessageBox::Show()
{
    return MySceneManager::Instance().Popup<MessageBox>(kTemplate, &SceneEffects::DownFadeInEffect);
}

// Falls back step by step: the canvas root or else this element, then its "Back" child or else
// that root itself. Callers therefore get a usable element even when the template has no card.
zp::Element& MessageBox::Card() const
{
    zp::Element* root = canvas != nullptr && canvas->Root != nullptr ? canvas->Root : &GetElement();
    zp::Element* back = root->Find("Back");
    return back != nullptr ? *back : *root;
}

void MessageBox::Bind(std::string_view title_key, const std::string& content)
{
    zp::Element& card = Card();
    WithChild<zp::Image>(card, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::StatiscItemBack)); });
    const std::string title = Localized(title_key);
    // A card without a title keeps no empty line at its top.
    SetChildActive(card, "Title", !title.empty());
    Label(card, "Title", title, PartPoint::StatiscItemLabel);
    Label(card, "Content", content, PartPoint::StatiscItemLabel);
}

// Returns the press closure even when the button is not in the template, so the back key can still
// answer and close the dialog through OnEscClick.
std::function<void()> MessageBox::WireButton(std::string_view name, std::string_view label_key, bool primary,
                                             std::function<void()> answer)
{
    zp::Element* area = Card().Find("ButtonArea");
    zp::Element* button = area != nullptr ? area->Find(name) : nullptr;
    // Both buttons and the back key share answered_ through this, so whichever fires first decides
    // and the others do nothing.
    auto press = [this, answer = std::move(answer)] {
        if (answered_) {
            return;  // one answer per dialog, even if a second press slips through
        }
        // Set before the action runs, so a press arriving from inside the action is ignored too.
        // CloseSelf still uses this afterwards, so the action must not destroy the dialog.
        answered_ = true;
        answer();
        CloseSelf();
    };
    if (button == nullptr) {
        return press;
    }
    button->SetActive(true);
    Label(*button, "Text", Localized(label_key), primary ? PartPoint::BackColor : PartPoint::TitleLabelColor);
    WithChild<zp::Image>(*button, "Image", [primary](zp::Image& i) {
        i.SetColor(GetColor(primary ? PartPoint::SmallButtonColor : PartPoint::TitleColor));
    });
    // press is captured by reference, which relies on WithChild running the callback before it
    // returns. It is not moved from, because it is also the return value.
    WithChild<GameFrame::UIs::REButton>(*button, "Image",
                                        [&press](GameFrame::UIs::REButton& b) { b.ResetListener(press); });
    return press;
}

// Translates content_key and hands over to OnNotice, which takes its content as finished text.
MessageBox& MessageBox::OnStart(std::string_view title_key, std::string_view content_key,
                                std::string_view ok_button_key, std::function<void()> action)
{
    return OnNotice(title_key, Localized(content_key), ok_button_key, std::move(action));
}

MessageBox& MessageBox::OnNotice(std::string_view title_key, const std::string& content, std::string_view ok_button_key,
                                 std::function<void()> action)
{
    Bind(title_key, content);
    // The action defaults to an empty function, and calling that would throw, so the wrapper tests
    // it first. A notice without an action simply closes.
    OnEscClick = WireButton("OK", ok_button_key, true, [action = std::move(action)] {
        if (action) {
            action();
        }
    });
    SetChildActive(Card(), "ButtonArea/Cancel", false);
    return *this;
}

MessageBox& MessageBox::OnStart(std::string_view title_key, const std::string& content, std::string_view ok_button_key,
                                std::string_view cancle_button_key, std::function<void(bool)> action)
{
    Bind(title_key, content);
    // Binds the verdict in advance, turning action(bool) into the argument-free callback
    // WireButton expects. Each button holds its own copy of the action.
    auto answer = [action](bool confirmed) {
        return [action, confirmed] {
            if (action) {
                action(confirmed);
            }
        };
    };
    // The returned closure is dropped here on purpose: only Cancel's goes to OnEscClick, so the
    // back key reports false, just as pressing Cancel does.
    WireButton("OK", ok_button_key, true, answer(true));
    OnEscClick = WireButton("Cancel", cancle_button_key, false, answer(false));
    return *this;
}

void MessageBox::CloseSelf() { MySceneManager::Instance().Close(this, &SceneEffects::DownFadeOutEffect, {}); }

}  // namespace Zelto::Sudoku
