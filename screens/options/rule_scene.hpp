// RuleScene: the rules of the game on swipeable pages with pictures, a page indicator, previous
// and next buttons and a completion button on the last page.
//
//   RuleScene
//     kTemplate / Show   - "Scenes/RuleScene.prefab", popped up with DownFadeInEffect (null when missing)
//     OnStart(action)    - binds the pages and the buttons; `action` (may be empty) runs once closed
//     Close              - the close and completion buttons: the game (if any) plays on, the screen closes
//     ShowPage(p)        - what the page-changed event does: the dots, and which buttons show
//     PictureOf(i, theme) - the picture of page i (0-based) in a theme
//     ViewButton / view_buttons - one indicator dot: its page, and its two looks
//
// Template: Root (image) with "TopArea" ("Title", "CloseButton" holding "Image"), "ShowArea" (a
// UIPageView whose content holds the pages, each with "Image", "NumberArea" and "Text"; "Show_3"
// also holds "ButtonArea" with "label_1".."label_4") and "BottomArea" ("left_button",
// "right_button", "CompleteButton" whose "Image" is a text, and "pages" with one dot per page,
// each with "open" and "close").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/plain/theme_choice.hpp"
#include "scenes/base_scene.hpp"

namespace GameFrame::UIs {
class UIPageView;
}

namespace Zelto::Sudoku {

class RuleScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/RuleScene.prefab";
    static constexpr float kPageSeconds = 0.2F;

    struct ViewButton {
        std::int32_t index = 0;
        zs::platform::Element* open = nullptr;
        zs::platform::Element* close = nullptr;
    };

    RuleScene() = default;
    RuleScene(const RuleScene& other) : BaseScene(other) {}

    static RuleScene* Show();
    static std::string PictureOf(int page, Theme theme);

    RuleScene& OnStart(std::function<void()> action);
    void Close();
    void ShowPage(int page);

    std::vector<ViewButton> view_buttons;

private:
    GameFrame::UIs::UIPageView* Pager() const;
    void DressPages();
    void BindBottom();

    bool closed_ = false;
};

}  // namespace Zelto::Sudoku
