// MainScene's statistics tab: the difficulty chooser with its sliding selection, and one page per difficulty.
#include "screens/home/main_scene.hpp"

#include <algorithm>

#include "core/child_action.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "scenes/focus_reach.hpp"
#include "scenes/re_button.hpp"
#include "scenes/ui_page_view.hpp"
#include "screens/home/home_text.hpp"
#include "screens/home/statics_item_scroll.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::WithChild;
using GameFrame::UIs::REButton;
using GameFrame::UIs::UIPageView;

namespace {

// Keeps three things in step on the statistics tab: the chosen difficulty, the page shown and the
// chooser's marks and scroll position. statis_difficulty is the shared state, and its index in
// sudodifficulty_list is both the page number and the chip number. A click on a chip sets it,
// moves the pager and calls ChangeStaticsTop; a swipe arrives through PageChanged and does the
// same without moving the pager. SetStaticsButton has to run before ShowStatics, which ends by
// pressing the chosen chip's button and relies on the click wired there.
constexpr std::string_view kChooseArea = "TopArea/ChooseArea";
constexpr std::string_view kChooseContent = "TopArea/ChooseArea/Viewport/Content";
// Shared by the page slide and the chooser's scroll, so that both take the same time after a
// click.
constexpr float kChooseSeconds = 0.2F;
using GameFrame::UIs::ScreenRectOf;
constexpr float kChipMargin = 4.0F;  // window pixels left beside a chip brought into view

// The smallest rectangle around both, including any gap between them: spans 10 to 50 and 60 to 100
// give x 10 and width 90.
zp::RectF Union(const zp::RectF& a, const zp::RectF& b)
{
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// The chooser's stop for chip `index`: the nearest position at which the chip and its neighbours
// are whole. Even stops (index / (count - 1)) cut the
// end chips' names in half on a narrow screen. Before the first layout, the even stop.
float ChooserStop(const zp::ScrollRect& choose, const std::vector<const zp::Element*>& chips, int index,
                  std::size_t count)
{
    // Among five chips, index 1 stops at 1 / 4 = 0.25. Taking the count as at least 2 keeps a
    // single chip from dividing by zero.
    const float even = static_cast<float>(index) / static_cast<float>(std::max<std::size_t>(count, 2) - 1);
    const zp::Element* viewport = choose.Viewport();
    // When a chip was not found, the list is shorter than count and its indices no longer match
    // the difficulties, so the chips are not measured at all.
    if (viewport == nullptr || chips.size() != count || index < 0 || static_cast<std::size_t>(index) >= count) {
        return even;
    }
    const zp::RectF view = ScreenRectOf(*viewport);
    const zp::RectF chip = ScreenRectOf(*chips[static_cast<std::size_t>(index)]);
    if (view.Empty() || chip.Empty()) {
        return even;
    }
    // Past either end this gives the chip itself, so a union with a missing neighbour adds
    // nothing: for index 0 the first try covers only chips 0 and 1.
    const auto chipAt = [&](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < count ? ScreenRectOf(*chips[static_cast<std::size_t>(k)]) : chip;
    };
    // Both neighbours; where they do not fit, the one on the side the chip stands towards (the way
    // the player is heading); then the chip alone.
    const int ahead = chip.Center().x >= view.Center().x ? index + 1 : index - 1;
    zp::RectF target = chip;
    // The widest choice is tried first, with the margin counted on both sides. In a view 300 wide
    // with touching chips of 100, three need 308 and fail, while two need 208 and are taken. If
    // neither fits, the target stays the chip alone.
    for (const zp::RectF& tried : {Union(chipAt(index - 1), chipAt(index + 1)), Union(chip, chipAt(ahead))}) {
        if (tried.w + 2 * kChipMargin <= view.w) {
            target = tried;
            break;
        }
    }
    return std::clamp(choose.NormalizedPositionShowing(target, kChipMargin).x, 0.0F, 1.0F);
}

}  // namespace

zp::Element* MainScene::StaticsElement() const { return PathRoot().Find("Statics"); }

int MainScene::StaticsItemIndex() const
{
    const auto found = std::find(sudodifficulty_list.begin(), sudodifficulty_list.end(), statis_difficulty);
    // A difficulty that is not in the list falls back to the first page.
    return found == sudodifficulty_list.end() ? 0 : static_cast<int>(found - sudodifficulty_list.begin());
}

void MainScene::SetStaticsButton()
{
    // SetStatisButtonFunc appends to this list, so without the clearing a second build would leave
    // each button in it twice.
    statis_list.clear();
    zp::Element* statics = StaticsElement();
    if (statics == nullptr) {
        return;
    }
    if (auto* choose = statics->FindComponent<zp::ScrollRect>(kChooseArea)) {
        // A position outside 0 to 1 is put back on the nearest end, for example 1.08 to 1. Setting
        // it may call this listener again, and the flag, kept in the lambda between calls, stops
        // that inner call from correcting once more.
        choose->OnValueChanged().Add([choose, clamping = false](zp::Vec2 at) mutable {
            const zp::Vec2 clamped{std::clamp(at.x, 0.0F, 1.0F), std::clamp(at.y, 0.0F, 1.0F)};
            if (!clamping && (clamped.x != at.x || clamped.y != at.y)) {
                clamping = true;
                choose->SetNormalizedPosition(clamped);
                clamping = false;
            }
        });
    }
    if (zp::Element* content = statics->Find(kChooseContent)) {
        for (SudoDifficulty difficulty : sudodifficulty_list) {
            SetStatisButtonFunc(*content, difficulty);
        }
    }
}

void MainScene::SetStatisButtonFunc(zp::Element& chooseTF, SudoDifficulty difficulty)
{
    // The child is found by the enum's name, not by the display name written on it below.
    zp::Element* button = chooseTF.Find(DifficultyEnumName(difficulty));
    if (button == nullptr) {
        return;
    }
    WithChild<zp::Image>(*button, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::BackColor)); });
    const std::string name = DifficultyName(difficulty);
    WithChild<zp::Text>(*button, "open/Text", [&name](zp::Text& t) {
        t.SetText(name);
        t.SetColor(GetColor(PartPoint::BackColor));
    });
    WithChild<zp::Text>(*button, "close/Text", [&name](zp::Text& t) {
        t.SetText(name);
        t.SetColor(GetColor(PartPoint::SmallButtonColor));
    });
    WithChild<zp::Image>(*button, "open", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::SmallButtonColor)); });
    WithChild<zp::Image>(*button, "close", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::HomeChallenge)); });
    // Either mark may be null here; ChangeStaticsTop tests both before using them.
    statis_list.push_back(StatisButton{difficulty, button->Find("open"), button->Find("close")});
    WithChild<REButton>(*button, "", [this, difficulty](REButton& b) {
        b.ResetListener([this, difficulty] {
            // This must be set before the pager moves, since StaticsItemIndex works out the page
            // from it.
            statis_difficulty = difficulty;
            if (auto* view = PathRoot().FindComponent<UIPageView>("Statics/Scroll View")) {
                view->SetIndex(StaticsItemIndex(), true, {}, kChooseSeconds);
            }
            // Called directly, so the marks are right even when there is no pager or it already
            // stands on this page.
            ChangeStaticsTop();
        });
    });
}

void MainScene::ChangeStaticsTop()
{
    for (const StatisButton& button : statis_list) {
        const bool chosen = button.difficulty == statis_difficulty;
        if (button.open != nullptr) {
            button.open->SetActive(chosen);
        }
        if (button.close != nullptr) {
            button.close->SetActive(!chosen);
        }
    }
    zp::Element* statics = StaticsElement();
    auto* choose = statics != nullptr ? statics->FindComponent<zp::ScrollRect>(kChooseArea) : nullptr;
    if (choose == nullptr) {
        return;
    }
    // Collected in the order of sudodifficulty_list, so that StaticsItemIndex also picks the right
    // chip.
    std::vector<const zp::Element*> chips;
    if (const zp::Element* content = statics->Find(kChooseContent)) {
        for (SudoDifficulty difficulty : sudodifficulty_list) {
            if (const zp::Element* chip = content->Find(DifficultyEnumName(difficulty))) {
                chips.push_back(chip);
            }
        }
    }
    zp::TweenManager& tweens = GetWorld().Tweens();
    // A scroll still running from an earlier choice would pull against the new one. Both carry the
    // tag made from the chooser's id, which is how the next call finds this one.
    tweens.KillByTag(zp::TagOf(choose->Id()));
    // Measured after the running scroll stops: the nearest position is found from where it stands.
    const float stop = ChooserStop(*choose, chips, StaticsItemIndex(), sudodifficulty_list.size());
    tweens.Play(zp::ScrollXTo(*choose, stop, kChooseSeconds)).SetTag(zp::TagOf(choose->Id()));
}

void MainScene::ShowStatics()
{
    zp::Element* statics = StaticsElement();
    if (statics == nullptr) {
        return;
    }
    // Kept so that the last line can put it back: filling the tab must not bring it up over
    // another one.
    const bool shown = statics->ActiveSelf();
    statics->SetActive(true);  // the pages are laid out while they are filled
    WithChild<zp::Text>(*statics, "TopArea/Title", [](zp::Text& t) {
        t.SetText(Localized("Statistics"));
        t.SetColor(GetColor(PartPoint::TitleLabelColor));
    });
    AddSceneMap(InternalScene::Statistics, statics);
    auto* view = statics->FindComponent<UIPageView>("Scroll View");
    if (view != nullptr) {
        view->Init(0);
        const zp::ObjectId id = view->Id();
        // Put off so that the viewport's height can be read after layout. Each page then takes
        // that height and keeps its own width. The pager is found again by id, as it may be gone
        // by then.
        DelayDo([this, id] {
            auto* live = dynamic_cast<UIPageView*>(GetWorld().FindComponentById(id));
            zp::Element* viewport = live != nullptr ? live->Viewport() : nullptr;
            if (viewport == nullptr || live->Content() == nullptr) {
                return;
            }
            const float height = viewport->Rect().Size().y;
            live->Content()->Rect().SetLocalPosition({0, 0, 0});
            for (int i = 0; i < live->GetChildCount(); ++i) {
                zp::RectTransform& page = live->GetIndex(i)->Rect();
                page.SetSize({page.Size().x, height});
            }
        });
        // Page i shows difficulty i. Both bounds are needed, as the template's pages and the list
        // may differ in number.
        for (int i = 0; i < view->GetChildCount() && i < static_cast<int>(sudodifficulty_list.size()); ++i) {
            if (auto* page = view->GetIndex(i)->GetElement().GetComponent<StaticsItemScroll>()) {
                page->SetItemShow(sudodifficulty_list[static_cast<std::size_t>(i)], view);
            }
        }
        // Filling the tab again must not leave two handlers answering one swipe.
        view->PageChanged.RemoveAll();
        view->PageChanged.Add([this](int index) {
            if (index >= 0 && index < static_cast<int>(sudodifficulty_list.size())) {
                statis_difficulty = sudodifficulty_list[static_cast<std::size_t>(index)];
                ChangeStaticsTop();
            }
        });
    }
    // Comes after the pager is filled and its handler added, so this one press sets the page, the
    // marks and the chooser together.
    StatisDifficultyButtonClick(statis_difficulty);
    statics->SetActive(shown);
}

void MainScene::StatisDifficultyButtonClick(SudoDifficulty difficulty)
{
    zp::Element* statics = StaticsElement();
    zp::Element* content = statics != nullptr ? statics->Find(kChooseContent) : nullptr;
    zp::Element* button = content != nullptr ? content->Find(DifficultyEnumName(difficulty)) : nullptr;
    // The press runs the click wired in SetStatisButtonFunc, so choosing from code and by hand
    // take the same path. If an element on the way is missing, the choice stays as it was.
    if (auto* re = button != nullptr ? button->GetComponent<REButton>() : nullptr) {
        re->Press();
    }
}

void MainScene::ShowPlayStatics(SudoDifficulty sudoDifficulty)
{
    // The tab is selected first, so the slide to the difficulty's page runs on the tab being
    // shown.
    SetCurrentScene(InternalScene::Statistics);
    StatisDifficultyButtonClick(sudoDifficulty);
}

}  // namespace Zelto::Sudoku
