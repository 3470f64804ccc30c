// RateScene: binding the card, the stars' taps and slides, the keys and the two answers.
#include "screens/options/rate_scene.hpp"

#include <algorithm>

#include "gameui/scene_parts.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "records/rate_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "scenes/ui_handler.hpp"
#include "services/device/platform_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;
using GameFrame::Scenes::SceneState;
using GameFrame::UIs::TriggerType;

// Runs a star prompt around one number, `starts`. Pointer triggers and keys both go through
// SetStars, which keeps the number in range and has ShowStars redraw the row. Confirm and a tap on
// the backdrop both end in CloseSelf, which raises answered_. Confirm tests that same flag, so it
// has to do its rating work before it calls CloseSelf.
RateScene* RateScene::Show()
{
    return MySceneManager::Instance().Popup<RateScene>(kTemplate, &SceneEffects::DownFadeInEffect);
}

RateScene& RateScene::OnStart()
{
    // The keys are the stars' own: the focus ring must not walk them away.
    ownsArrowKeys = true;
    zp::Element& root = PathRoot();
    Parts::ListenOnly(root, "", [this] { CloseSelf(); });
    zp::Element& card = Parts::CardOf(*this);
    Parts::PaintImage(card, "", PartPoint::StatiscItemBack);
    Parts::SetLabel(card, "Title", Parts::Localized("Evaluation"), PartPoint::StatiscItemLabel);
    Parts::SetLabel(card, "Content", Parts::Localized("Evaluation_Content"), PartPoint::StatiscItemLabel);
    Parts::PaintImage(card, "OK/Image", PartPoint::SmallButtonColor);
    Parts::ListenOnly(card, "OK/Image", [this] { Confirm(); });
    Parts::SetLabel(card, "OK/Text", Parts::Localized("OK_button"), PartPoint::BackColor);

    if (zp::Element* area = card.Find("StarArea")) {
        for (std::size_t i = 0; i < area->ChildCount(); ++i) {
            // Stars count from 1 while children count from 0, so the third child (i = 2) chooses 3
            // stars. The callback below copies this value and does not depend on the loop index.
            const auto count = static_cast<std::int32_t>(i + 1);
            zp::Element& star = *area->Child(i);
            Parts::PaintLabel(star, "close", PartPoint::LineColor);
            auto* handler = star.GetComponent<GameFrame::UIs::UIHandler>();
            if (handler == nullptr) {
                handler = &star.AddComponent<GameFrame::UIs::UIHandler>();
            }
            auto choose = [this, count](const zp::PointerEvent&) { SetStars(count); };
            // Both triggers set an absolute count, so entering a star and then clicking it gives
            // the same result as either alone.
            handler->SetTrigger({{TriggerType::PointerClick, choose}, {TriggerType::PointerEnter, choose}});
            ShowStars();
        }
    }
    return *this;
}

void RateScene::SetStars(std::int32_t count)
{
    // The arrow keys rely on this clamp: Left at 1 asks for 0 and stays at 1, Right at 5 asks for
    // 6 and stays at 5.
    starts = std::clamp(count, std::int32_t{1}, kStars);
    ShowStars();
}

void RateScene::ShowStars()
{
    zp::Element* area = Parts::CardOf(*this).Find("StarArea");
    if (area == nullptr) {
        return;
    }
    for (std::size_t k = 0; k < area->ChildCount(); ++k) {
        // With starts at 3, indexes 0, 1 and 2 are lit and 3 and 4 show their "close" look.
        const bool lit = static_cast<std::int32_t>(k) < starts;
        zp::Element& star = *area->Child(k);
        if (zp::Element* light = star.Find("light")) {
            light->SetActive(lit);
        }
        if (zp::Element* close = star.Find("close")) {
            close->SetActive(!lit);
        }
    }
}

void RateScene::Confirm()
{
    // Keeps a second tap during the closing effect from opening the rating page again.
    if (answered_) {
        return;
    }
    // SetStars caps the number at 5, so only the full row gets here. HasRate is set before the
    // page is opened; a failed opening leaves it set, logs a warning and still closes the prompt.
    if (starts > 4) {
        RateData::Instance().HasRate = true;
        if (const auto opened = GameFrame::Common::PlatformHelper::OnRateUs(); !opened) {
            zp::log::Warning("the rating page could not be opened: " + opened.GetError().message);
        }
    }
    CloseSelf();
}

void RateScene::CloseSelf()
{
    if (answered_) {
        return;  // one answer per prompt, whichever way came first
    }
    answered_ = true;
    MySceneManager::Instance().Close(this, &SceneEffects::DownFadeOutEffect, {});
}

void RateScene::Update(float) { HandleKeys(); }

void RateScene::HandleKeys()
{
    const auto& keys = GetWorld().KeyEvents();
    // Keys count only while this prompt is on top and in one of these two states, so presses meant
    // for another scene don't move the stars.
    if (keys.empty() || answered_ || MySceneManager::Instance().TopScene() != this ||
        (currentState != SceneState::Opened && currentState != SceneState::Showed)) {
        return;
    }
    for (const zp::KeyEvent& event : keys) {
        // Releases are skipped, otherwise one arrow press would move two stars.
        if (!event.down) {
            continue;
        }
        // The distance from Digit0 is the star count: the 4 key gives 4. Digit0 itself gives 0 and
        // fails the range test, as do keys outside 1 to 5, which go on to the arrow and Enter
        // checks.
        const int digit = static_cast<int>(event.key) - static_cast<int>(zp::Key::Digit0);
        if (digit >= 1 && digit <= kStars) {
            SetStars(digit);
        } else if (event.key == zp::Key::Left) {
            SetStars(starts - 1);
        } else if (event.key == zp::Key::Right) {
            SetStars(starts + 1);
        } else if (event.key == zp::Key::Enter) {
            Confirm();
            // The prompt is answered, so key events left in this batch must not change the stars
            // any more.
            return;
        }
    }
}

}  // namespace Zelto::Sudoku
