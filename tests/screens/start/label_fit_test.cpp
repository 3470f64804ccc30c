// Every label the player reads on a button or a chip fits, in each of the twelve languages: walked
// through the game's screens, each visible label's text, measured with the real fonts, must fit
// its own box and stay inside its button. Pictures of each screen land in
// <build>/screens/labels/<language>/.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/utf8.hpp"
#include "platform/view/button.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/text.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "scenes/focus_reach.hpp"
#include "scenes/my_scene_manager.hpp"
#include "services/device/platform_helper.hpp"
#include "tests/screens/support/game_run.hpp"
#include "tests/screens/support/game_steps.hpp"
#include "tests/screens/support/screen_rects.hpp"

namespace Zelto::Sudoku {
namespace {

namespace fs = std::filesystem;
namespace zp = zs::platform;
using GameFrame::Common::SystemLanguage;
using GameFrame::UIs::ScreenRectOf;
using testing::CountingStore;
using testing::GameRun;
using testing::kLayoutSlack;
using testing::PathOf;
using testing::WithinPixels;

struct Language {
    SystemLanguage language;
    const char* name;
};

// Where the lines of `text`, `needed` wide and high (pixels), stand in its box.
zp::RectF DrawnRect(const zp::Text& text, const zp::RectF& box, zp::Vec2 needed)
{
    const int align = static_cast<int>(text.Alignment());
    const float column = static_cast<float>(align % 3) * 0.5F;  // left, centre, right
    const float row = static_cast<float>(align / 3) * 0.5F;     // top, middle, bottom
    return {box.x + (box.w - needed.x) * column, box.y + (box.h - needed.y) * row, needed.x, needed.y};
}

// Icons (pictures in the text, glyphs of the icon font) are drawn where the design puts them, a
// check mark over a swatch's corner among them: only words are labels.
bool HasWords(const zp::Text& text)
{
    for (const zp::RichRun& run : text.RichText() ? zp::ParseRichText(text.Content()) : std::vector<zp::RichRun>{}) {
        for (const char32_t c : run.icon ? std::u32string() : zp::render::DecodeUtf8(run.text)) {
            if (c > U' ' && (c < 0xE000 || c > 0xF8FF)) {
                return true;
            }
        }
    }
    return !text.RichText() && !text.Content().empty();
}

bool Visible(const zp::Text& text)
{
    return text.IsActiveAndEnabled() && !text.Content().empty() && text.GetColor().a > 0.0F &&
           zp::GroupAlpha(text.GetElement()) > 0.0F;
}

// The labels of the top screen (and of panels laid over it) that are cut or run out of their button.
std::vector<std::string> Misfits(zp::World& world)
{
    std::vector<std::string> found;
    for (zp::Text* text : world.Root().GetComponentsInChildren<zp::Text>(false)) {
        const auto* button = text->GetComponentInParent<zp::Button>();
        // Labels of buttons, and one-line labels anywhere (chips, badges): their box cannot grow.
        if (!Visible(*text) || !HasWords(*text) || (button == nullptr && text->Wrap())) {
            continue;
        }
        const zp::RectF box = ScreenRectOf(text->GetElement());
        const zp::RectF local = text->GetElement().Rect().LocalRect();
        // Labels off the screen count too: a page not turned to, a list's rows below the fold.
        if (box.Empty() || local.w <= 0) {
            continue;
        }
        const auto needed = text->PreferredSize(text->Wrap() ? local.w : 0.0F);
        if (!needed) {
            continue;
        }
        const float pixels = box.w / local.w;
        const zp::Vec2 neededPixels{needed->x * pixels, needed->y * pixels};
        std::ostringstream what;
        // A line's height is the font's, taller than many boxes that hold it well (a centred line
        // of an icon in a square): only lines beyond the first can run out of a box downwards.
        const auto oneLine = text->PreferredSize(0.0F);
        const bool severalLines = oneLine && needed->y > oneLine->y + kLayoutSlack;
        if (neededPixels.x > box.w + kLayoutSlack || (severalLines && neededPixels.y > box.h + kLayoutSlack)) {
            what << "cut: needs " << neededPixels.x << " x " << neededPixels.y << " px in " << box.w << " x " << box.h;
        } else if (button != nullptr) {
            const zp::RectF drawn = DrawnRect(*text, box, {neededPixels.x, severalLines ? neededPixels.y : 0.0F});
            const zp::RectF outer = ScreenRectOf(button->GetElement());
            if (!WithinPixels(drawn, outer)) {
                what << "runs out of its button " << PathOf(button->GetElement());
            }
        }
        if (!what.str().empty()) {
            found.push_back(PathOf(text->GetElement()) + " \"" + text->Content() + "\": " + what.str());
        }
    }
    return found;
}

class LabelFitTest : public ::testing::TestWithParam<Language> {
protected:
    LabelFitTest() { PlayScene::SetDealSeed(7); }
    ~LabelFitTest() override { PlayScene::SetDealSeed(std::nullopt); }

    void Start(bool firstStart)
    {
        if (!firstStart) {
            testing::StoreRecord(store, testing::kReturningPlayer);
        }
        testing::RunSettings settings;
        settings.language = GetParam().language;
        run = std::make_unique<GameRun>(store, settings);
        run->FinishLoading();
    }

    void Check(const std::string& screen)
    {
        const fs::path shots = fs::path(ZS_BINARY_DIR) / "screens" / "labels" / GetParam().name;
        fs::create_directories(shots);
        EXPECT_TRUE(run->Harness().Screenshot(shots / (screen + ".png")));
        for (const std::string& misfit : Misfits(run->World())) {
            ADD_FAILURE() << screen << ": " << misfit;
        }
    }
    void Tap(const char* path, float settle = 0.8F)
    {
        ASSERT_TRUE(run->Harness().Tap(path)) << path;
        run->Harness().Advance(settle);
    }
    void Back()
    {
        run->Harness().Back();
        run->Harness().Advance(0.8F);
    }
    void Key(zp::Key key, float settle = 0.4F, bool ctrl = false)
    {
        zp::KeyEvent down;
        down.key = key;
        down.ctrl = ctrl;
        run->Harness().KeyPress(down);
        run->Harness().Advance(settle);
    }

    CountingStore store;
    std::unique_ptr<GameRun> run;
};

TEST_P(LabelFitTest, TheHomeScreensAndTheOptions)
{
    Start(false);
    Check("home");
    Tap("BottomArea/Challenge");
    Check("calendar");
    Tap("BottomArea/Statistics");
    Check("statistics");
    Tap("BottomArea/Home");
    Tap("Home/SetButton", 0.4F);
    Check("gear_menu");
    Tap("ShowArea/Set");
    Check("settings");
    Back();
    Tap("Home/SetButton", 0.4F);
    Tap("ShowArea/Rule");
    Check("rules");
    Back();
    Tap("Home/GameState/New/Image");
    Check("difficulty");
}

TEST_P(LabelFitTest, APlayedGameItsDialogsAndItsEnd)
{
    Start(false);
    testing::StartEasyGame(*run);
    Check("play");
    Tap("TopArea/ThemeButton");
    Check("theme");
    Back();
    Tap("TopArea/PauseButton");
    Check("pause");
    Back();
    Key(zp::Key::H, 0.4F);
    Key(zp::Key::H, 2.5F);
    if (run->TopScene() == "TipBreakScene") {
        Check("tip_break");
        run->Harness().Advance(5.0F);  // watched to its end, the game plays on
        Tap("Countdown/ContinueButton");
    } else {
        ADD_FAILURE() << "no tip break once the hints ran out";
    }
    testing::MakeThreeMistakes(*run);
    ASSERT_EQ(run->TopScene(), "FailedScene");
    Check("failed");
    Tap("ButtonArea/NewGame/ButtonImage");
    Check("new_game_sheet");
}

TEST_P(LabelFitTest, TheQuitQuestionAWonGameAndItsRatingPrompt)
{
    Start(false);
    Back();
    ASSERT_EQ(run->TopScene(), "MessageBox");
    Check("quit_question");
    Back();
    // A solved board with its top row emptied (5 3 4), played from the clipboard.
    ASSERT_TRUE(GameFrame::Common::PlatformHelper::Clipboard().SetText(
        "...678912672195348198342567859761423426853791713924856961537284287419635345286179"));
    Key(zp::Key::V, 2.5F, true);
    ASSERT_EQ(run->TopScene(), "PlayScene");
    for (const zp::Key key : {zp::Key::Digit5, zp::Key::Right, zp::Key::Digit3, zp::Key::Right, zp::Key::Digit4}) {
        Key(key, 0.2F);
    }
    run->Harness().Advance(6.0F);
    ASSERT_EQ(PlayData::PlayInstance().gameState, GameState::Success);
    Check(run->TopScene() == "RateScene" ? "rating_prompt" : "success");
}

TEST_P(LabelFitTest, TheTutorial)
{
    Start(true);
    Check("tutorial");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LabelFitTest,
    ::testing::Values(Language{SystemLanguage::English, "English"}, Language{SystemLanguage::Chinese, "Chinese"},
                      Language{SystemLanguage::ChineseSimplified, "ChineseSimplified"},
                      Language{SystemLanguage::ChineseTraditional, "ChineseTraditional"},
                      Language{SystemLanguage::Dutch, "Dutch"}, Language{SystemLanguage::French, "French"},
                      Language{SystemLanguage::German, "German"}, Language{SystemLanguage::Italian, "Italian"},
                      Language{SystemLanguage::Japanese, "Japanese"}, Language{SystemLanguage::Russian, "Russian"},
                      Language{SystemLanguage::Spanish, "Spanish"}, Language{SystemLanguage::Turkish, "Turkish"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zelto::Sudoku
