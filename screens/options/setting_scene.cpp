// SettingScene: the switches of the settings record and their effects.
#include "screens/options/setting_scene.hpp"

#include "core/child_action.hpp"
#include "gameui/message_box.hpp"
#include "gameui/scene_parts.hpp"
#include "platform/view/graphic.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "records/plain/set_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/options/option_parts.hpp"
#include "screens/options/setting_rows.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::WithChild;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;
using GameFrame::UIs::REButton;

namespace {

// Runs the settings screen. OnStart paints the header and then binds each entry of kSettingRows,
// giving SetButton a toggle that flips the field and returns its new value. SetButton wraps the
// toggle in a tap action that also moves the marks and the knob, and keeps one copy in taps_ and
// one on the button. The mistake limit and automatic checking are coupled: ToggleMistakesLimit
// runs the Check row's stored action to bring the two fields into line, and SetCheckActable locks
// that row while the limit is on.
constexpr std::string_view kRows = "Bottom/Viewport/Content";

// The two marks of a switch, "open" shown when on and "close" when off.
void ShowMarks(const zp::Element& row, bool on)
{
    GameFrame::Extension::SetChildActive(row, "switch/open", on);
    GameFrame::Extension::SetChildActive(row, "switch/close", !on);
}

float KnobX(bool on) { return on ? SettingScene::kKnobOn : SettingScene::kKnobOff; }

}  // namespace

SettingScene* SettingScene::Show()
{
    return MySceneManager::Instance().Popup<SettingScene>(kTemplate, &SceneEffects::DownFadeInEffect);
}

zp::Element* SettingScene::Row(std::string_view name) const
{
    return PathRoot().Find(std::string(kRows) + "/" + std::string(name));
}

SettingScene& SettingScene::OnStart()
{
    zp::Element& root = PathRoot();
    if (zp::Element* top = root.Find("Top")) {
        Parts::PaintImage(*top, "", PartPoint::TitleColor);
        Parts::PaintImage(*top, "BackButton", PartPoint::TitleColor);
        Parts::PaintGraphic(*top, "BackButton/Image", PartPoint::SmallButtonColor);
        Parts::ListenOnly(*top, "BackButton", [this] { Close(); });
        Parts::SetLabel(*top, "Text", Parts::Localized("Setting"), PartPoint::TitleLabelColor);
    }
    if (zp::Element* bottom = root.Find("Bottom")) {
        Parts::PaintImage(*bottom, "", PartPoint::BackColor);
    }
    SetData& settings = SetData::Instance();
    for (const SettingRow& row : kSettingRows) {
        if (row.element == "Check") {
            SetCheckActable();
        }
        std::function<bool()> toggle;
        // The limit is recognised by its field: its table entry has no effect, and flipping it
        // involves the message, the open game and the Check row.
        if (row.field == &SetData::next_show_error) {
            toggle = [this] { return ToggleMistakesLimit(); };
        } else {
            // The lambda may keep a reference to row after the loop ends, because the table is a
            // global constant.
            toggle = [this, &row] {
                SetData& s = SetData::Instance();
                s.*row.field = !(s.*row.field);
                if (row.effect != nullptr) {
                    row.effect();
                }
                if (row.element == "Check") {
                    SetCheckActable();
                }
                return s.*row.field;
            };
        }
        SetButton(row.element, row.title_key, row.content_key, settings.*row.field, std::move(toggle));
    }
    // Binding paints the "Check" row at full strength; a locked row must still read as locked.
    SetCheckActable();
    return *this;
}

// A row the template lacks gets no entry in taps_, so Tap on its name does nothing. A row without
// a ball still switches its marks.
void SettingScene::SetButton(std::string_view name, std::string_view title_key, std::string_view content_key,
                             bool value, std::function<bool()> toggle)
{
    zp::Element* row = Row(name);
    if (row == nullptr) {
        return;
    }
    Parts::PaintImage(*row, "", PartPoint::BackColor);
    Parts::SetLabel(*row, "Title", Parts::Localized(title_key), PartPoint::TitleLabelColor);
    Parts::SetLabel(*row, "Content", Parts::Localized(content_key), PartPoint::SettingContentColor);
    Parts::PaintKeepingAlpha(*row, "Line", PartPoint::TitleLabelColor);
    Parts::PaintImage(*row, "switch/close", PartPoint::ButtonBack);
    Parts::PaintImage(*row, "switch/open", PartPoint::SmallButtonColor);
    ShowMarks(*row, value);
    zp::Element* ball = row->Find("switch/ball");
    if (ball != nullptr) {
        ball->Rect().SetAnchoredPosition({KnobX(value), 0});
    }

    // The action keeps ids instead of element pointers and looks them up when tapped, so it does
    // not hold on to elements destroyed since the binding.
    const zp::ObjectId row_id = row->Id();
    const zp::ObjectId ball_id = ball != nullptr ? ball->Id() : zp::NoObject;
    auto tap = [this, row_id, ball_id, toggle = std::move(toggle)] {
        zp::World& world = GetWorld();
        zp::Element* knob = world.FindElement(ball_id);
        if (knob != nullptr) {
            // Stops a slide still under way. Two taps within 0.2 seconds would otherwise leave two
            // tweens pulling the knob apart, one towards 22 and one towards -29.
            world.Tweens().KillByTag(zp::TagOf(ball_id));
        }
        const bool on = toggle();
        if (zp::Element* self = world.FindElement(row_id)) {
            ShowMarks(*self, on);
        }
        if (knob != nullptr) {
            world.Tweens().Play(zp::AnchorMoveTo(*knob, {KnobX(on), 0}, kKnobSeconds)).SetTag(zp::TagOf(ball_id));
        }
    };
    taps_[std::string(name)] = tap;
    Parts::ListenOnly(*row, "", std::move(tap));
}

void SettingScene::Tap(std::string_view row)
{
    if (auto found = taps_.find(row); found != taps_.end()) {
        auto action = found->second;  // the action may rebind rows
        action();
    }
}

bool SettingScene::ToggleMistakesLimit()
{
    // The field is flipped before anything else, because the Check row's action ends in
    // SetCheckActable, which reads it.
    SetData& settings = SetData::Instance();
    settings.next_show_error = !settings.next_show_error;
    // show_message records that the explanation was given, so later switches do not bring it up
    // again.
    if (settings.next_show_error && !settings.show_message) {
        settings.show_message = true;
        if (MessageBox* box = MessageBox::Show()) {
            box->OnStart("", "Effect_tip", "OK_button");
        }
    }
    if (!settings.next_show_error) {
        settings.current_show_error = false;
        if (PlayScene* play = PlayScene::Instance()) {
            play->SetErrorShow(false);
        }
    }
    // Example: with both off, switching the limit on makes the fields differ, so the Check action
    // runs and checking goes on too. Switching the limit off takes checking off the same way, even
    // if the player had turned it on beforehand. The stored action is called directly, so the lock
    // on the row's button does not stand in its way.
    if (settings.check != settings.next_show_error) {
        Tap("Check");
        WithChild<REButton>(PathRoot(), std::string(kRows) + "/Check",
                            [&settings](REButton& b) { b.SetInteractable(!settings.next_show_error); });
    }
    SetCheckActable();
    return settings.next_show_error;
}

void SettingScene::SetCheckActable()
{
    zp::Element* check = Row("Check");
    if (check == nullptr) {
        return;
    }
    const bool able = !SetData::Instance().next_show_error;
    WithChild<REButton>(*check, "", [able](REButton& b) { b.SetInteractable(able); });
    // An absolute strength, not a factor, so repeated calls do not fade the row further.
    const float alpha = able ? 1.0F : 0.5F;
    for (zp::Text* text : check->GetComponentsInChildren<zp::Text>()) {
        text->SetAlpha(alpha);
    }
    for (zp::Image* image : check->GetComponentsInChildren<zp::Image>()) {
        if (image->GetElement().Name() != "GrayImage") {
            image->SetAlpha(alpha);
        }
    }
}

void SettingScene::Close() { CloseResuming(*this, closed_, &SceneEffects::DownFadeOutEffect); }

}  // namespace Zelto::Sudoku
