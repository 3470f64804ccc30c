// RuleScene: the rules pages, their dots and buttons.
#include "screens/options/rule_scene.hpp"

#include "core/child_action.hpp"
#include "gameui/scene_parts.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "records/root/game_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button.hpp"
#include "scenes/scene_effects.hpp"
#include "scenes/ui_page_view.hpp"
#include "screens/options/option_parts.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::SetChildActive;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;
using GameFrame::UIs::REButton;
using GameFrame::UIs::UIPageView;

namespace {

// The dressing of a round or pill button beside its own image: its face and its icon or label.
void PaintFace(const zp::Element& button)
{
    // The empty path paints the button's own image; the other two paths are its children.
    Parts::PaintImage(button, "", PartPoint::BackColor);
    Parts::PaintImage(button, "Frame", PartPoint::TitleColor);
    Parts::PaintGraphic(button, "Icon", PartPoint::TitleLabelColor);
}

}  // namespace

RuleScene* RuleScene::Show()
{
    return MySceneManager::Instance().Popup<RuleScene>(kTemplate, &SceneEffects::DownFadeInEffect);
}

std::string RuleScene::PictureOf(int page, Theme theme)
{
    // The first picture is the same light one for the two light themes.
    if (page == 0) {
        return theme == Theme::Night ? "bg_shm_1_2.png" : "bg_shm_1.png";
    }
    // File names count pages from 1 and end in the theme's number: page 2 in the Yellow theme
    // gives "bg_shm_3_1.png". A theme other than Normal and Yellow takes variant 2.
    const char* variant = theme == Theme::Normal ? "0" : theme == Theme::Yellow ? "1" : "2";
    return "bg_shm_" + std::to_string(page + 1) + "_" + variant + ".png";
}

// Looked up anew on each call, and callers test the result for null, so a template without the
// pager still gets its colours and texts.
UIPageView* RuleScene::Pager() const { return PathRoot().FindComponent<UIPageView>("ShowArea"); }

RuleScene& RuleScene::OnStart(std::function<void()> action)
{
    zp::Element& root = PathRoot();
    Parts::PaintImage(root, "", PartPoint::BackColor);
    if (zp::Element* top = root.Find("TopArea")) {
        Parts::PaintImage(*top, "", PartPoint::TitleColor);
        Parts::SetLabel(*top, "Title", Parts::Localized("Rule"), PartPoint::TitleLabelColor);
        Parts::PaintImage(*top, "CloseButton", PartPoint::TitleColor);
        Parts::PaintGraphic(*top, "CloseButton/Image", PartPoint::SmallButtonColor);
        Parts::ListenOnly(*top, "CloseButton", [this] { Close(); });
    }
    // Init comes before BindBottom, which subscribes to this same pager and moves it to page 0.
    if (UIPageView* pager = Pager()) {
        pager->Init(0);
    }
    DressPages();
    BindBottom();
    if (zp::Element* tools = root.Find("ShowArea/Viewport/Content/Show_3/ButtonArea")) {
        // The order is tied to the template's labels: k = 0 puts "Undo" on "label_1" and k = 3
        // puts "Hint" on "label_4".
        const char* keys[] = {"Undo", "Erase", "Notes", "Hint"};
        for (int k = 0; k < 4; ++k) {
            Parts::SetLabel(*tools, "label_" + std::to_string(k + 1), Parts::Localized(keys[k]),
                            PartPoint::StatiscItemLabel);
        }
    }
    // An empty std::function throws when called, so no listener is added for one. A given action
    // is moved into the listener and must not be used here afterwards; it runs on the Closed
    // state, not when closing begins.
    if (action) {
        AddSceneListener([action = std::move(action)](GameFrame::Scenes::SceneState state, BaseScene&) {
            if (state == GameFrame::Scenes::SceneState::Closed) {
                action();
            }
        });
    }
    return *this;
}

void RuleScene::DressPages()
{
    zp::Element* content = PathRoot().Find("ShowArea/Viewport/Content");
    if (content == nullptr) {
        return;
    }
    const Theme theme = GameData::Instance().theme;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        // A page's place among the children decides its content: the child at index 2 gets the
        // picture for page 2 and the text "Rule_3". Reordering pages in the template therefore
        // reorders both.
        zp::Element& page = *content->Child(i);
        const int number = static_cast<int>(i);
        GameFrame::Extension::WithChild<zp::Image>(
            page, "Image", [&](zp::Image& image) { image.SetSprite(PictureOf(number, theme)); });
        if (zp::Element* frame = page.Find("NumberArea")) {
            for (zp::Image* image : frame->GetComponentsInChildren<zp::Image>(true)) {
                image->SetColor(GetColor(PartPoint::TitleColor));
            }
        }
        Parts::SetLabel(page, "Text", Parts::Localized("Rule_" + std::to_string(number + 1)),
                        PartPoint::StatiscItemLabel);
    }
}

void RuleScene::BindBottom()
{
    zp::Element* bottom = PathRoot().Find("BottomArea");
    if (bottom == nullptr) {
        return;
    }
    for (const char* side : {"left_button", "right_button"}) {
        if (const zp::Element* button = bottom->Find(side)) {
            PaintFace(*button);
        }
    }
    Parts::ListenOnly(*bottom, "left_button", [this] {
        if (UIPageView* pager = Pager()) {
            pager->PreviousPage();
        }
    });
    Parts::ListenOnly(*bottom, "right_button", [this] {
        if (UIPageView* pager = Pager()) {
            pager->NextPage();
        }
    });
    if (const zp::Element* complete = bottom->Find("CompleteButton")) {
        PaintFace(*complete);
        Parts::SetLabel(*complete, "Image", Parts::Localized("Completed"), PartPoint::TitleLabelColor);
        Parts::ListenOnly(*complete, "", [this] { Close(); });
    }
    // Each dot takes its index from the list's current size, so old entries would shift the
    // numbering if the buttons were bound again.
    view_buttons.clear();
    if (zp::Element* pages = bottom->Find("pages")) {
        for (REButton* dot : pages->GetComponentsInChildren<REButton>(true)) {
            const auto index = static_cast<std::int32_t>(view_buttons.size());
            zp::Element& element = dot->GetElement();
            Parts::PaintImage(element, "", PartPoint::BackColor);
            Parts::PaintImage(element, "open", PartPoint::SmallButtonColor);
            Parts::PaintImage(element, "close", PartPoint::ButtonBack);
            // The two looks are plain pointers to elements of the template, not owned here. Either
            // is null when the template lacks it, which ShowPage checks.
            view_buttons.push_back({index, element.Find("open"), element.Find("close")});
            // The index is captured by value, so the dot keeps its own page after the loop ends.
            dot->ResetListener([this, index] {
                if (UIPageView* pager = Pager()) {
                    pager->SetIndex(index, true, {}, kPageSeconds);
                }
            });
        }
    }
    if (UIPageView* pager = Pager()) {
        // Subscribed after the dots are listed, because ShowPage takes the page count from that
        // list, and before SetIndex, so a change reported by that call already updates the dots
        // and buttons.
        pager->PageChanged.Add([this](int page) { ShowPage(page); });
        pager->SetIndex(0, true, {}, kPageSeconds);
    }
}

void RuleScene::ShowPage(int page)
{
    // The number of dots stands for the number of pages, so the two must match in the template.
    // With 4 dots, page 0 hides the left button, and page 3 hides the right one and shows the
    // completion button. With no dots, the completion button stays hidden on every page.
    const int count = static_cast<int>(view_buttons.size());
    for (const ViewButton& dot : view_buttons) {
        if (dot.open != nullptr) {
            dot.open->SetActive(dot.index == page);
        }
        if (dot.close != nullptr) {
            dot.close->SetActive(dot.index != page);
        }
    }
    zp::Element& root = PathRoot();
    SetChildActive(root, "BottomArea/CompleteButton", page + 1 == count);
    SetChildActive(root, "BottomArea/left_button", page != 0);
    SetChildActive(root, "BottomArea/right_button", page != count - 1);
}

// Both closing buttons share closed_ through this call, so whichever is tapped first wins and the
// game is resumed once.
void RuleScene::Close() { CloseResuming(*this, closed_, &SceneEffects::DownFadeOutEffect); }

}  // namespace Zelto::Sudoku
