// FailedScene: binding the card, the video's two endings and the way to a new game.
#include "play/ends/failed_scene.hpp"

#include "core/child_action.hpp"
#include "gameui/scene_parts.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/ends/second_chance.hpp"
#include "play/play_routes.hpp"
#include "play/screen/play_scene.hpp"
#include "play/view/board_colors.hpp"
#include "records/root/game_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "services/analytics/analy_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;

// Shows the dialog for a lost game, binds its texts, colours and two buttons, and runs the two
// ways out. Show only pops the dialog up; OnStart has to follow, because it stores the callback
// and attaches the button actions. The second-chance path runs from the button to the video and
// returns in VideoClosed, which reports a paid-out video once and closes the dialog. The new-game
// path waits for the difficulty choice. Both paths hold the dialog's id instead of a pointer,
// since the answer may come after the dialog is gone.
FailedScene* FailedScene::Show()
{
    return MySceneManager::Instance().Popup<FailedScene>(kTemplate, &SceneEffects::DownFadeInEffect);
}

zp::Element& FailedScene::Card() const { return Parts::CardOf(*this); }

FailedScene& FailedScene::OnStart(std::function<void(bool)> callback)
{
    callback_ = std::move(callback);
    // Both conditions must hold: with ad_save_error_number at 1, or PlayCount at 2, no event is
    // sent.
    if (PlayData::Instance().ad_save_error_number == 0 && GameData::Instance().PlayCount == 1) {
        GameFrame::Common::AnalyHelper::Instance().Level_1_Fail();
    }
    zp::Element& card = Card();
    Parts::PaintImage(card, "", PartPoint::FailedBack);
    Parts::SetLabel(card, "Title", Parts::Localized("GameOver"), PartPoint::StatiscItemLabel);
    Parts::SetLabel(card, "Content", Parts::Localized("3mistakes"), PartPoint::StatiscItemLabel);
    Parts::SetLabel(card, "Badge/Disc/Icon", "<img=close>", PartPoint::BackColor);
    GameFrame::Extension::WithChild<zp::Image>(card, "Badge/Disc",
                                               [](zp::Image& disc) { disc.SetColor(ErrorColor()); });

    Parts::SetLabel(card, "ButtonArea/AdButton/Text", Parts::Localized("Second_chance") + " <img=ad>",
                    PartPoint::BackColor);
    Parts::PaintImage(card, "ButtonArea/AdButton/ButtonImage", PartPoint::SmallButtonColor);
    Parts::ListenOnly(card, "ButtonArea/AdButton/ButtonImage", [this] { SecondChance(); });

    Parts::SetLabel(card, "ButtonArea/NewGame/Text", Parts::Localized("NewGame"), PartPoint::TitleLabelColor);
    Parts::PaintImage(card, "ButtonArea/NewGame/ButtonImage", PartPoint::TitleColor);
    Parts::ListenOnly(card, "ButtonArea/NewGame/ButtonImage", [this] { NewGame(); });
    ShowVideoReady();
    return *this;
}

void FailedScene::ShowVideoReady()
{
    zp::Element* button = Card().Find("ButtonArea/AdButton");
    if (button == nullptr) {
        return;
    }
    // The group is added on the first call and reused later, so repeated refreshes do not stack
    // components. Only the alpha changes: a dimmed button still has its listener, and pressing it
    // leads to the shake.
    auto* group = button->GetComponent<zp::CanvasGroup>();
    if (group == nullptr) {
        group = &button->AddComponent<zp::CanvasGroup>();
    }
    group->SetAlpha(SecondChanceVideoReady() ? 1.0F : kUnavailableAlpha);
}

void FailedScene::SecondChance()
{
    zp::World& world = GetWorld();
    const zp::ObjectId self = Id();
    // The dialog is looked up again when the video closes; if it no longer exists the cast gives
    // null and the result is dropped. The world is held by reference, so it must outlive the
    // video.
    const bool shown = ShowSecondChanceVideo([&world, self](bool rewarded) {
        if (auto* dialog = dynamic_cast<FailedScene*>(world.FindComponentById(self))) {
            dialog->VideoClosed(rewarded);
        }
    });
    if (!shown) {
        // No video to show: the dialog stays, and the button says so.
        ShowVideoReady();
        Shake();
    }
}

void FailedScene::VideoClosed(bool rewarded)
{
    ShowVideoReady();
    if (!rewarded || revived_) {
        return;  // no reward: the game stays failed and the player may try again
    }
    // Set before the callback runs, so a second rewarded report, even one raised from inside the
    // callback, cannot revive the game twice.
    revived_ = true;
    if (callback_) {
        callback_(true);
    }
    CloseSelf();
}

void FailedScene::Shake()
{
    // The button's parts move, not the button: the button area's layout owns the button's place.
    zp::Element* button = Card().Find("ButtonArea/AdButton");
    if (button == nullptr) {
        return;
    }
    zp::TweenManager& tweens = GetWorld().Tweens();
    for (std::size_t i = 0; i < button->ChildCount(); ++i) {
        zp::Element& part = *button->Child(i);
        const zp::TweenTag tag = zp::TagOf(part.Id());
        // A shake still running on this part is ended before its position is read, because `at` is
        // the point the new shake returns to.
        tweens.KillByTag(tag, true);
        const zp::Vec2 at = part.Rect().AnchoredPosition();
        // A part at x = 100 goes to 118, 86, 108 and back to 100, in 0.26 altogether.
        tweens.Create()
            .Then(zp::AnchorMoveTo(part, {at.x + 18, at.y}, 0.05F))
            .Then(zp::AnchorMoveTo(part, {at.x - 14, at.y}, 0.08F))
            .Then(zp::AnchorMoveTo(part, {at.x + 8, at.y}, 0.07F))
            .Then(zp::AnchorMoveTo(part, at, 0.06F))
            .SetTag(tag);
    }
}

void FailedScene::NewGame()
{
    zp::World& world = GetWorld();
    const zp::ObjectId self = Id();
    // The closing sits in the callback, so backing out of the difficulty choice leaves this dialog
    // and the failed game as they were.
    PopupDifficulty([&world, self] {
        if (auto* dialog = dynamic_cast<FailedScene*>(world.FindComponentById(self))) {
            dialog->CloseSelf();
        }
        if (PlayScene* play = PlayScene::Instance()) {
            MySceneManager::Instance().Close(play, {}, {});
        }
    });
}

void FailedScene::CloseSelf() { MySceneManager::Instance().Close(this, &SceneEffects::DownFadeOutEffect, {}); }

}  // namespace Zelto::Sudoku
