// ThemeScene: the pop-up of the play screen's theme button: three colour themes and three font
// sizes. Each choice is written to the root record and repaints the play screen underneath at once;
// the record is stored at its next save.
//
//   ThemeScene
//     kTemplate / Show   - "Scenes/ThemeScene.prefab", popped up with ScaleFadeInEffect (null when missing)
//     OnStart            - binds the backdrop, the card and the six buttons from the record
//     ChooseTheme / ChooseFont - a tap on a theme or a font button
//     Close              - a tap on the backdrop or the back key: the game plays on, the screen closes
//     kChosenScale       - the enlargement of the current theme's button
//
// Template: Root (REButton covering the screen) with the card "Back": "Title", "ThemeArea" (buttons
// "Normal", "Yellow", "Night", each with the check mark "Image") and "Font" (buttons "font_1",
// "font_2", "font_3", each with the marks "open" and "close" and the sample "Text").
#pragma once

#include <string_view>
#include <vector>

#include "records/plain/theme_choice.hpp"
#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku {

class ThemeScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/ThemeScene.prefab";
    static constexpr float kChosenScale = 1.3F;

    ThemeScene() = default;
    ThemeScene(const ThemeScene& other) : BaseScene(other) {}

    static ThemeScene* Show();

    ThemeScene& OnStart();
    void ChooseTheme(Theme theme);
    void ChooseFont(FontType font);
    void Close();

    std::vector<zs::platform::Element*> theme_buttons;
    std::vector<zs::platform::Element*> font_buttons;

private:
    zs::platform::Element& Card() const;
    void MarkTheme(Theme current);
    void MarkFont(FontType current);
    void PaintCard();

    bool closed_ = false;
};

}  // namespace Zelto::Sudoku
