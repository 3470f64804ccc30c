// The theme screen: the current choices marked, each choice written to the record and the play
// screen repainted under the open pop-up, and the game resumed when it closes.
#include <gtest/gtest.h>

#include "content/configs/config_manager.hpp"
#include "gameui/theme_config.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "records/format/record_json.hpp"
#include "records/root/game_data.hpp"
#include "screens/options/theme_scene.hpp"
#include "tests/screens/options/options_fixture.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace zp = zs::platform;

// Opens the theme pop-up over a running game, taps its theme and font buttons, and compares the
// result in three places: the marks on the buttons, the global record, and the colours or text
// sizes on screen. Expected colours come from the theme configuration and expected sizes from
// BoardTextSizes, so retuning either needs no change here. OpenTheme comes first in each test,
// because the paths are looked up in the open pop-up.
class ThemeSceneTest : public OptionsTest {
protected:
    PlayScene& OpenTheme(GameLook look = {})
    {
        PlayScene& play = OpenGame(look);
        Run("tap TopArea/ThemeButton\nwait 0.8\n");
        EXPECT_EQ(TopClass(), "ThemeScene");
        return play;
    }
    float Scale(const std::string& theme) { return Find("ThemeArea/" + theme)->Rect().LocalScale().x; }
    zp::Color ColourAt(std::string_view path) { return Find(path)->GetComponent<zp::Image>()->GetColor(); }
    static zp::Color Slot(PartPoint point, Theme theme)
    {
        // Without a theme configuration this returns a default colour instead of dereferencing
        // null.
        const auto* palettes = GameFrame::Configs::ConfigManager::Instance().GetConfig<ThemeConfig>();
        return palettes != nullptr ? palettes->GetColor(point, theme) : zp::Color{};
    }
};

TEST_F(ThemeSceneTest, TheThemeButtonPausesAndTheCurrentChoicesAreMarked)
{
    // Neither choice is the Normal one, so marks left at Normal would fail the checks below.
    OpenTheme({Theme::Yellow, FontType::Small});
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Pause);
    EXPECT_EQ(TextAt("Back/Title"), "Themes");
    EXPECT_FLOAT_EQ(Scale("Yellow"), ThemeScene::kChosenScale);
    EXPECT_FLOAT_EQ(Scale("Normal"), 1.0F);
    EXPECT_TRUE(Shown("ThemeArea/Yellow/Image"));
    EXPECT_FALSE(Shown("ThemeArea/Night/Image"));
    EXPECT_TRUE(Shown("Font/font_1/open"));
    EXPECT_FALSE(Shown("Font/font_1/close"));
    EXPECT_FALSE(Shown("Font/font_3/open"));
}

TEST_F(ThemeSceneTest, NightRepaintsTheCardAndThePlayScreenBeforeThePopUpCloses)
{
    OpenTheme();
    Run("tap ThemeArea/Night\nwait 0.3\n");
    EXPECT_EQ(GameData::Instance().theme, Theme::Night);
    EXPECT_FLOAT_EQ(Scale("Night"), ThemeScene::kChosenScale);
    EXPECT_FLOAT_EQ(Scale("Normal"), 1.0F);
    EXPECT_TRUE(Shown("ThemeArea/Night/Image"));
    EXPECT_FALSE(Shown("ThemeArea/Normal/Image"));
    EXPECT_EQ(ColourAt("ThemeScene/Root/Back"), Slot(PartPoint::BackColor, Theme::Night));
    // Looked up under PlayScene while ThemeScene is still on top, which proves the repaint does
    // not wait for the close.
    EXPECT_EQ(ColourAt("PlayScene/Root/TopArea"), Slot(PartPoint::TitleColor, Theme::Night)) << "the game below";
    EXPECT_EQ(TopClass(), "ThemeScene");
    // The record is turned into JSON in memory, where Night is stored as 2; no save has to happen
    // first.
    EXPECT_EQ(RecordToJson(GameData::Instance())["theme"], 2) << "the next save stores the choice";

    // Tapping the chosen theme again must not work as a toggle: the theme and its enlarged button
    // both stay.
    Run("tap ThemeArea/Night\nwait 0.3\n");
    EXPECT_EQ(GameData::Instance().theme, Theme::Night) << "the current theme again keeps it";
    EXPECT_FLOAT_EQ(Scale("Night"), ThemeScene::kChosenScale);
}

TEST_F(ThemeSceneTest, AFontSizeChangesTheBoardsNumbersWhileThePopUpIsOpen)
{
    PlayScene& play = OpenTheme();
    // The reference is taken before the font changes and read afterwards, so the board has to
    // restyle its existing cells and not rebuild them.
    SingleSudo& given = *play.sudos[0][0];
    EXPECT_FLOAT_EQ(given.label->FontSize(), BoardTextSizes(FontType::Normal, 9).number);
    Run("tap Font/font_3\nwait 0.3\n");
    EXPECT_EQ(GameData::Instance().font, FontType::Max);
    EXPECT_FLOAT_EQ(given.label->FontSize(), BoardTextSizes(FontType::Max, 9).number);
    EXPECT_TRUE(Shown("Font/font_3/open"));
    EXPECT_FALSE(Shown("Font/font_2/open"));
    EXPECT_EQ(RecordToJson(GameData::Instance())["font"], 2);
}

TEST_F(ThemeSceneTest, TheBackdropAndTheBackKeyCloseAndResume)
{
    // Each way of closing gets its own new game and pop-up, so the second does not depend on what
    // the first left.
    for (const char* close : {"tap 540 1850", "back"}) {
        SCOPED_TRACE(close);
        OpenTheme();
        Run(std::string(close) + "\nwait 0.6\n");
        EXPECT_EQ(TopClass(), "PlayScene");
        EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
    }
}

TEST_F(ThemeSceneTest, AStoredThemeOutsideTheThreeMarksNone)
{
    // The value 7 matches none of the three buttons, so the pop-up must still open, with each
    // button at its plain scale and unmarked.
    OpenTheme({static_cast<Theme>(7), FontType::Normal});
    for (const char* theme : {"Normal", "Yellow", "Night"}) {
        SCOPED_TRACE(theme);
        EXPECT_FLOAT_EQ(Scale(theme), 1.0F);
        EXPECT_FALSE(Shown("ThemeArea/" + std::string(theme) + "/Image"));
    }
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
