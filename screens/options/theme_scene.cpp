// ThemeScene: the theme and font choices and the repaint they cause.
#include "screens/options/theme_scene.hpp"

#include "core/child_action.hpp"
#include "gameui/scene_parts.hpp"
#include "play/screen/play_scene.hpp"
#include "records/root/game_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/options/option_parts.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::SetChildActive;

namespace {

// Lets the player pick a theme and a font size and shows the result at once. OnStart looks up one
// button per table entry, ties each to ChooseTheme or ChooseFont, and then marks and paints the
// card from GameData. A choice goes to the record first, then to the marks on the buttons, and
// then to the play screen if one is open. The button lists run parallel to the choice tables, so
// an index means the same choice in both.
struct Choice {
    const char* name;
    int value;
};

// The values are cast to Theme and FontType and compared with the stored choice, so they must
// agree with those enums.
constexpr Choice kThemes[] = {{"Normal", 0}, {"Yellow", 1}, {"Night", 2}};
constexpr Choice kFonts[] = {{"font_1", 0}, {"font_2", 1}, {"font_3", 2}};

void RepaintPlayScreen()
{
    if (PlayScene* play = PlayScene::Instance()) {
        play->SetTheme(true);
    }
}

}  // namespace

ThemeScene* ThemeScene::Show()
{
    return GameFrame::Scenes::MySceneManager::Instance().Popup<ThemeScene>(
        kTemplate, &GameFrame::Scenes::SceneEffects::ScaleFadeInEffect);
}

zp::Element& ThemeScene::Card() const { return Parts::CardOf(*this); }

ThemeScene& ThemeScene::OnStart()
{
    Parts::ListenOnly(PathRoot(), "", [this] { Close(); });
    Parts::SetLabel(Card(), "Title", Parts::Localized("Themes"), PartPoint::StatiscItemLabel);
    // Emptied first so that a second OnStart does not append to the old buttons and break the
    // match with the table.
    theme_buttons.clear();
    for (const Choice& choice : kThemes) {
        zp::Element* button = Card().Find("ThemeArea/" + std::string(choice.name));
        // A missing button is stored as null to keep the later indices in step; MarkTheme skips
        // it.
        theme_buttons.push_back(button);
        if (button != nullptr) {
            const auto theme = static_cast<Theme>(choice.value);
            Parts::ListenOnly(*button, "", [this, theme] { ChooseTheme(theme); });
        }
    }
    font_buttons.clear();
    for (const Choice& choice : kFonts) {
        zp::Element* button = Card().Find("Font/" + std::string(choice.name));
        font_buttons.push_back(button);
        if (button != nullptr) {
            const auto font = static_cast<FontType>(choice.value);
            Parts::ListenOnly(*button, "", [this, font] { ChooseFont(font); });
        }
    }
    MarkTheme(GameData::Instance().theme);
    MarkFont(GameData::Instance().font);
    PaintCard();
    return *this;
}

void ThemeScene::MarkTheme(Theme current)
{
    for (std::size_t i = 0; i < theme_buttons.size(); ++i) {
        zp::Element* button = theme_buttons[i];
        if (button == nullptr) {
            continue;
        }
        // Example: with theme 1 stored, Yellow is drawn at 1.3 with its check mark, and Normal and
        // Night go back to 1.0 without one.
        const bool chosen = kThemes[i].value == static_cast<int>(current);
        const float scale = chosen ? kChosenScale : 1.0F;
        button->Rect().SetLocalScale({scale, scale, 1});
        SetChildActive(*button, "Image", chosen);
    }
}

void ThemeScene::MarkFont(FontType current)
{
    for (std::size_t i = 0; i < font_buttons.size(); ++i) {
        if (zp::Element* button = font_buttons[i]) {
            const bool chosen = kFonts[i].value == static_cast<int>(current);
            SetChildActive(*button, "open", chosen);
            SetChildActive(*button, "close", !chosen);
        }
    }
}

// The card, its title and the font samples in the theme now chosen (the previews keep the colours
// of the themes they show).
void ThemeScene::PaintCard()
{
    Parts::PaintImage(Card(), "", PartPoint::BackColor);
    Parts::PaintLabel(Card(), "Title", PartPoint::StatiscItemLabel);
    for (zp::Element* button : font_buttons) {
        if (button != nullptr) {
            Parts::PaintImage(*button, "", PartPoint::TitleColor);
            Parts::PaintImage(*button, "open", PartPoint::SmallButtonColor);
            Parts::PaintImage(*button, "close", PartPoint::ButtonBack);
            Parts::PaintLabel(*button, "Text", PartPoint::StatiscItemLabel);
        }
    }
}

void ThemeScene::ChooseTheme(Theme theme)
{
    // Written before any painting: the paint calls below are not told the theme, so the record
    // must already hold the new one.
    GameData::Instance().theme = theme;
    MarkTheme(theme);
    RepaintPlayScreen();
    PaintCard();
}

void ThemeScene::ChooseFont(FontType font)
{
    GameData::Instance().font = font;
    MarkFont(font);
    // The play screen takes a new font through the same SetTheme call as a new theme. The card is
    // not repainted, since its colours follow the theme alone.
    RepaintPlayScreen();
}

void ThemeScene::Close() { CloseResuming(*this, closed_, {}); }

}  // namespace Zelto::Sudoku
