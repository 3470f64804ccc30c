// SmallSetting: the gear button's drop-down menu.
#include "screens/options/small_setting.hpp"

#include <algorithm>

#include "core/child_action.hpp"
#include "gameui/scene_parts.hpp"
#include "platform/log.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "records/root/game_data.hpp"
#include "scenes/esc_input_manager.hpp"
#include "scenes/re_button.hpp"
#include "scenes/re_button_manager.hpp"
#include "screens/options/option_parts.hpp"
#include "screens/options/rule_scene.hpp"
#include "screens/options/setting_scene.hpp"
#include "services/device/platform_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::WithChild;
using GameFrame::UIs::REButton;

// Opens a menu card from a gear button and sees to it that a game paused for it goes on again.
// Open clones the template; OnStart covers the parent, grows the card from the gear and binds the
// entries to member functions. Close and the four entries all begin with Dismiss, which lets one
// caller through, and that caller then resumes the game or opens a screen that will. The back-key
// action must not outlive the panel, so both Dismiss and OnDestroy remove it.
SmallSetting* SmallSetting::Open(zp::Element& parent, const zp::Element& gear)
{
    zp::Element* panel = parent.GetWorld().Clone(kTemplate, &parent);
    SmallSetting* menu = panel != nullptr ? panel->GetComponent<SmallSetting>() : nullptr;
    if (menu == nullptr) {
        // A clone without the component would have nothing to close it, so it is destroyed instead
        // of being left over the calling screen.
        if (panel != nullptr) {
            panel->Destroy();
        }
        zp::log::Warning("no settings panel template; nothing opens");
        return nullptr;
    }
    // The card grows out of the middle of the button, whatever the button's pivot.
    menu->OnStart(parent, gear.Rect().LocalToScreen(gear.Rect().LocalRect().Center()));
    return menu;
}

void SmallSetting::OnStart(zp::Element& parent, zp::Vec2 point)
{
    zp::Element& root = GetElement();
    WithChild<REButton>(root, "", [this](REButton& b) { b.ResetListener([this] { Close(); }); });
    // The back key presses the backdrop's own button, so it leaves through the same listener as a
    // tap outside the card.
    GameFrame::ESC::EscInputManager::Instance().AddEscAction(
        std::string(kEscName), [this] { WithChild<REButton>(GetElement(), "", [](REButton& b) { b.Press(); }); });
    esc_registered_ = true;

    // Puts the root on the parent's centre at the parent's size, whatever the template held. This
    // has to precede GrowFrom, which converts a screen point into the root's space, and
    // FitCardToLabels, which reads the root's width.
    root.SetParent(&parent, false);
    root.SetAsLastSibling();
    root.Rect().SetRotation(0);
    root.Rect().SetLocalScale({1, 1, 1});
    root.Rect().SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    root.Rect().SetSize(parent.Rect().Size());
    root.Rect().SetAnchoredPosition({0, 0});

    GrowFrom(point);

    BindEntry("Set", "Setting", &SmallSetting::OpenSettings);
    BindEntry("Rule", "Rule", &SmallSetting::OpenRules);
    BindEntry("Privacy", "Privacy", &SmallSetting::OpenPrivacy);
    BindEntry("Evaluate", "Evaluation", &SmallSetting::OpenRating);
    // Comes last: it measures the texts BindEntry has just set and needs the card position
    // GrowFrom chose.
    FitCardToLabels();
}

// Some languages name the entries at twice the English length ("Конфиденциальность"): the card
// widens to its widest label as far as the screen allows, around the point it grows from, and a
// label that still does not fit takes a smaller size.
void SmallSetting::FitCardToLabels()
{
    zp::Element* back = GetElement().Find("Back");
    if (back == nullptr) {
        return;
    }
    GetWorld().RebuildLayout(&GetElement());
    std::vector<zp::Text*> labels;
    float overflow = 0.0F;
    const zp::Element* entries = back->Find("ShowArea");
    for (std::size_t i = 0; entries != nullptr && i < entries->ChildCount(); ++i) {
        zp::Text* label = entries->Child(i)->FindComponent<zp::Text>("Text");
        if (label == nullptr) {
            continue;
        }
        labels.push_back(label);
        if (const auto needed = label->PreferredSize(0.0F)) {
            overflow = std::max(overflow, needed->x - label->GetElement().Rect().Size().x);
        }
    }
    if (overflow > 0.0F) {
        zp::RectTransform& card = back->Rect();
        // Half the usable width, with x counted from the middle. A card of width w reaches pivot *
        // w to the left of x and (1 - pivot) * w to the right, which gives the two limits below; a
        // pivot of 0 or 1 skips one limit and with it a division by zero. Example: a root 720 wide
        // gives half = 336; with x = 200 and pivot 0.75 the left limit is 536 / 0.75, about 715,
        // and the right one 136 / 0.25 = 544, so the card stops at 544 with its right edge on 336.
        const float half = GetElement().Rect().Size().x / 2.0F - kEdgeMargin;
        const float x = card.LocalPosition().x;
        const float pivot = card.Pivot().x;
        float widest = card.Size().x + overflow;
        if (pivot > 0.0F) {
            widest = std::min(widest, (x + half) / pivot);
        }
        if (pivot < 1.0F) {
            widest = std::min(widest, (half - x) / (1.0F - pivot));
        }
        // The card never gets narrower, even where a limit falls below its present width. The
        // layout is rebuilt so that FitLabel works with the widened labels.
        card.SetSize({std::max(card.Size().x, widest), card.Size().y});
        GetWorld().RebuildLayout(&GetElement());
    }
    for (zp::Text* label : labels) {
        Parts::FitLabel(*label, label->FontSize());
    }
}

void SmallSetting::GrowFrom(zp::Vec2 point)
{
    zp::Element* back = GetElement().Find("Back");
    if (back == nullptr) {
        return;
    }
    Parts::PaintImage(*back, "", PartPoint::SmallSetting);
    back->Rect().SetLocalScale({0, 0, 1});
    if (const zp::Element* holder = back->Parent()) {
        // The point is in window pixels, while the card is placed in its parent's space.
        const zp::Vec2 local = holder->Rect().ScreenToLocal(point);
        back->Rect().SetLocalPosition({local.x, local.y, 0});
    }
    GameFrame::UIs::REButtonManager::Instance().AddBusyTime(kOpenSeconds);
    GetWorld().Tweens().Play(zp::ScaleTo(*back, {1, 1, 1}, kOpenSeconds).SetEase(zp::Ease::Linear));
}

void SmallSetting::BindEntry(std::string_view name, std::string_view label_key, void (SmallSetting::*action)())
{
    zp::Element* entry = GetElement().Find("Back/ShowArea/" + std::string(name));
    if (entry == nullptr) {
        return;
    }
    Parts::PaintImage(*entry, "", PartPoint::SmallSetting);
    Parts::PaintGraphic(*entry, "Image", PartPoint::SmallButtonColor);
    Parts::SetLabel(*entry, "Text", Parts::Localized(label_key), PartPoint::StatiscItemLabel);
    Parts::ListenOnly(*entry, "", [this, action] { (this->*action)(); });
}

bool SmallSetting::Dismiss()
{
    if (dismissed_) {
        return false;
    }
    // Set before Destroy, so a second tap or a back key that still reaches the panel gets false
    // and neither opens another screen nor resumes the game twice.
    dismissed_ = true;
    RemoveEscAction();
    GetElement().Destroy();
    return true;
}

void SmallSetting::Close()
{
    if (Dismiss()) {
        ResumeGameBelow();
    }
}

void SmallSetting::OpenSettings()
{
    if (!Dismiss()) {
        return;
    }
    // The settings screen resumes the game when it closes; one that cannot open must not leave
    // the game paused behind nothing.
    if (SettingScene* settings = SettingScene::Show()) {
        settings->OnStart();
    } else {
        ResumeGameBelow();
    }
}

void SmallSetting::OpenRules()
{
    if (!Dismiss()) {
        return;
    }
    // Like the settings, the rules screen hands the game back when it closes.
    if (RuleScene* rules = RuleScene::Show()) {
        rules->OnStart({});
    } else {
        ResumeGameBelow();
    }
}

void SmallSetting::OpenPrivacy()
{
    if (!Dismiss()) {
        return;
    }
    // No screen opens here that could resume the game later, so it resumes at once, whether or not
    // the page opens.
    ResumeGameBelow();
    if (const zp::Status opened = GameFrame::Common::PlatformHelper::OpenPrivacy(); !opened) {
        zp::log::Warning("privacy page not opened: " + opened.GetError().message);
    }
}

void SmallSetting::OpenRating()
{
    if (!Dismiss()) {
        return;
    }
    ResumeGameBelow();
    // Rated is rated: the prompt is never offered again, whether or not the store page opens.
    GameData::Instance().rateData.HasRate = true;
    if (const zp::Status opened = GameFrame::Common::PlatformHelper::OnRateUs(); !opened) {
        zp::log::Warning("rating page not opened: " + opened.GetError().message);
    }
}

void SmallSetting::RemoveEscAction()
{
    // Reached from Dismiss and again from OnDestroy; the flag lets the removal run once.
    if (esc_registered_ && GameFrame::ESC::EscInputManager::HasInstance()) {
        esc_registered_ = false;
        GameFrame::ESC::EscInputManager::Instance().RemoveEscAction(std::string(kEscName));
    }
}

void SmallSetting::OnDestroy()
{
    // Covers a panel destroyed without Dismiss: the registered action holds a pointer to it and
    // would otherwise stay behind.
    RemoveEscAction();
    DelayBehaviour::OnDestroy();
}

}  // namespace Zelto::Sudoku
