// The message box gallery: over a plain screen, in each theme, every transition at its midpoint and
// its end, written to <build>/gallery/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "gameui/message_box.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "tests/screens/support/shipped_content.hpp"

namespace Zelto::Sudoku {
namespace {

namespace zp = zs::platform;
using GameFrame::Scenes::BaseScene;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;

// A quiet screen to dim: a title bar and three cards, painted from the palette.
constexpr const char* kPlainScreen = R"({
  "name": "PlainScreen", "rect": {"stretch": true},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"},
                 {"type": "UICanvas"}, {"type": "BaseScene"}],
  "children": [{"name": "Root", "rect": {"stretch": true}, "components": [{"type": "Image"}], "children": [
    {"name": "Top", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 168]},
     "components": [{"type": "Image"}],
     "children": [{"name": "Text", "rect": {"stretch": true},
                   "components": [{"type": "Text", "text": "Sudoku", "fontSize": 56, "bold": true,
                                   "alignment": "MiddleCenter"}]}]},
    {"name": "Card1", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "anchoredPosition": [0, -224], "sizeDelta": [-96, 360]},
     "components": [{"type": "Image", "cornerRadius": 40}],
     "children": [{"name": "Text", "rect": {"stretch": true, "sizeDelta": [-96, 0]},
                   "components": [{"type": "Text", "text": "Daily Challenge", "fontSize": 44, "bold": true,
                                   "alignment": "MiddleLeft"}]}]},
    {"name": "Card2", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "anchoredPosition": [0, -632], "sizeDelta": [-96, 240]},
     "components": [{"type": "Image", "cornerRadius": 40}],
     "children": [{"name": "Text", "rect": {"stretch": true, "sizeDelta": [-96, 0]},
                   "components": [{"type": "Text", "text": "Games won  128", "fontSize": 42,
                                   "alignment": "MiddleLeft"}]}]},
    {"name": "Card3", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "anchoredPosition": [0, -920], "sizeDelta": [-96, 240]},
     "components": [{"type": "Image", "cornerRadius": 40}],
     "children": [{"name": "Text", "rect": {"stretch": true, "sizeDelta": [-96, 0]},
                   "components": [{"type": "Text", "text": "Best time  04:12", "fontSize": 42,
                                   "alignment": "MiddleLeft"}]}]},
    {"name": "NewGame", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                 "anchoredPosition": [0, 200], "sizeDelta": [720, 144]},
     "components": [{"type": "Image", "cornerRadius": 72}],
     "children": [{"name": "Text", "rect": {"stretch": true},
                   "components": [{"type": "Text", "text": "New Game", "fontSize": 48, "bold": true,
                                   "alignment": "MiddleCenter"}]}]}
  ]}]
})";

// How long each effect runs, so the gallery can stop at its middle and after its end.
const std::map<std::string_view, float> kSeconds = {
    {"NoneEffect", 0.0F},           {"ColorFadeInEffect", 0.5F},
    {"ColorFadeOutEffect", 0.5F},   {"LittleScaleInEffect", 0.55F},
    {"ScaleFadeInEffect", 0.45F},   {"ScaleFadeOutEffect", 0.4F},
    {"TopFadeInEffect", 0.6F},      {"TopFadeOutEffect", 0.6F},
    {"HalfTopFadeInEffect", 0.35F}, {"HalfTopFadeOutEffect", 0.35F},
    {"DownFadeInEffect", 0.3F},     {"DownFadeOutEffect", 0.3F},
};

// Colours the image at the path and the "Text" child below it from the current theme's palette. An
// element or component that isn't there is skipped without a report, which the call for the bare
// root relies on: the root has an image but no "Text" child of its own.
void Paint(const zp::Element& root, std::string_view path, PartPoint image, PartPoint text)
{
    if (auto* i = root.FindComponent<zp::Image>(path)) {
        i->SetColor(GetColor(image));
    }
    // "Card1" gives "Card1/Text", while an empty path gives plain "Text", with no leading slash.
    const std::string label = path.empty() ? "Text" : std::string(path) + "/Text";
    if (auto* t = root.FindComponent<zp::Text>(label)) {
        t->SetColor(GetColor(text));
    }
}

// Runs each test once per theme on a fresh harness. SetUp installs the shipped content and parses
// the plain screen once; a test then clones that screen, opens a box over it, advances the time by
// hand and saves pictures. The theme lives in the shared game data, so every colour looked up
// during a test, for painting and for checking alike, follows the test's parameter.
class MessageBoxGallery : public ::testing::TestWithParam<Theme> {
protected:
    void SetUp() override
    {
        zp::headless::HeadlessConfig config;
        auto made = zp::headless::HeadlessHarness::Create(config);
        ASSERT_TRUE(made) << made.GetError().message;
        harness = std::move(made).Value();
        // The content is built on the harness's world, so the harness has to exist first.
        content = std::make_unique<testing::ShippedContent>(harness->GetWorld());
        // GetColor looks up the theme here, so it has to be set before anything is painted.
        GameData::Instance().theme = GetParam();
        auto plain = zp::ParseTemplate("PlainScreen", std::string_view(kPlainScreen), harness->GetWorld().Registry());
        // A template that doesn't parse ends the setup with its first error, before a test could
        // clone it.
        ASSERT_TRUE(plain.Ok()) << (plain.errors.empty() ? "" : plain.errors.front());
        plainTemplate = plain.value;
        folder = std::filesystem::path(ZS_BINARY_DIR) / "gallery";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // Torn down in the reverse order of SetUp: the content refers to the world that the
        // harness owns.
        content.reset();
        harness.reset();
    }

    // Puts a newly painted clone of the plain screen in place through the scene manager. The
    // ASSERT inside returns from this helper only, so a test that calls it carries on after a
    // failure here.
    void ShowPlainScreen()
    {
        zp::Element& screen = harness->GetWorld().Clone(*plainTemplate);
        auto* scene = MySceneManager::Instance().Navigation<BaseScene>(screen);
        ASSERT_NE(scene, nullptr);
        const zp::Element& root = *scene->canvas->Root;
        Paint(root, "", PartPoint::BackColor, PartPoint::BackColor);
        Paint(root, "Top", PartPoint::TitleColor, PartPoint::TitleLabelColor);
        for (const char* card : {"Card1", "Card2", "Card3"}) {
            // The cards use the same slots as the message box's own card and texts, so the
            // pictures show the two side by side.
            Paint(root, card, PartPoint::StatiscItemBack, PartPoint::StatiscItemLabel);
        }
        Paint(root, "NewGame", PartPoint::SmallButtonColor, PartPoint::BackColor);
        // Gives the screen a tenth of a second of frames before the caller opens a box over it.
        harness->Advance(0.1F);
    }

    // Opens the two-button form with the given opening effect and returns at once, without
    // advancing the time, so the caller decides at which moment of the effect to stop.
    MessageBox& Question(GameFrame::Scenes::SceneEffect open)
    {
        MessageBox* box = MySceneManager::Instance().Popup<MessageBox>(MessageBox::kTemplate, std::move(open));
        EXPECT_NE(box, nullptr);
        // The title and the buttons are given as text keys, the content as a finished sentence
        // that is shown as it stands. The pictures need no answer, so there is no callback.
        box->OnStart("Reset_Title", "Easy: all games, wins and times will be reset.", "Reset_Button", "Cancle_Button",
                     nullptr);
        return *box;
    }

    void Shot(const std::string& name)
    {
        // The theme leads the file name, as in "night-TopFadeInEffect-mid.png", so the runs for
        // the three themes don't overwrite each other's pictures.
        const auto status = harness->Screenshot(folder / (ThemeName() + "-" + name + ".png"));
        EXPECT_TRUE(status) << name;
    }

    std::string ThemeName() const
    {
        switch (GetParam()) {
        case Theme::Yellow: return "yellow";
        case Theme::Night: return "night";
        default: return "normal";
        }
    }

    // The card's colour at a point inside it, left of its texts.
    bool CardVisible()
    {
        const zp::Color c = GetColor(PartPoint::StatiscItemBack);
        // The point scales with the screen: at a width of 1080 it lies 86 pixels from the left,
        // halfway down.
        const std::uint32_t p = harness->Pixel(static_cast<int>(harness->Size().x * 0.08F),
                                               static_cast<int>(harness->Size().y * 0.5F));
        auto near = [](std::uint32_t v, float f) {
            // Allows three steps of 255 for rounding while drawing: a channel of 0.5 becomes 127,
            // so 124 to 130 pass.
            return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) <= 3;
        };
        // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest eight. The top byte
        // is not compared.
        return near((p >> 16U) & 0xFFU, c.r) && near((p >> 8U) & 0xFFU, c.g) && near(p & 0xFFU, c.b);
    }

    std::unique_ptr<zp::headless::HeadlessHarness> harness;
    std::unique_ptr<testing::ShippedContent> content;
    std::shared_ptr<const zp::Template> plainTemplate;
    std::filesystem::path folder;
};

TEST_P(MessageBoxGallery, BothFormsSettled)
{
    ShowPlainScreen();
    Question(&SceneEffects::DownFadeInEffect);
    // The effect takes 0.3 seconds, so 1.2 leaves ample time for the box to come to rest.
    harness->Advance(1.2F);
    Shot("question");
    EXPECT_TRUE(CardVisible());
    MySceneManager::Instance().Close();
    // Lets the question leave the screen before the notice opens, so that the second picture shows
    // the notice alone.
    harness->Advance(0.5F);
    MessageBox* notice = MessageBox::Show();
    ASSERT_NE(notice, nullptr);
    notice->OnStart("", "Effect_tip", "OK_button");
    harness->Advance(1.2F);
    Shot("notice");
    EXPECT_TRUE(CardVisible());
}

TEST_P(MessageBoxGallery, EveryEffectAtItsMiddleAndEnd)
{
    for (const auto& [name, effect] : SceneEffects::All()) {
        SCOPED_TRACE(std::string(name));
        // at() throws for an effect missing from the table, so a newly added effect fails here
        // until its length is listed.
        const float seconds = kSeconds.at(name);
        // The direction is read from the name: "TopFadeOutEffect" closes, while "TopFadeInEffect"
        // and "NoneEffect" open.
        const bool closing = std::string_view(name).find("Out") != std::string_view::npos;
        ShowPlainScreen();
        // A closing effect needs a box that is already open, so that box appears without a
        // transition, settles, and is then closed with the effect under test. An opening effect is
        // used to open the box itself.
        MessageBox& box = Question(closing ? GameFrame::Scenes::SceneEffect(&SceneEffects::NoneEffect)
                                           : GameFrame::Scenes::SceneEffect(effect));
        if (closing) {
            harness->Advance(1.2F);
            MySceneManager::Instance().Close(&box, effect);
        }
        harness->Advance(seconds / 2);
        Shot(std::string(name) + "-mid");
        // The extra 0.05 seconds steps past the end, so rounding in the frame times can't leave
        // the effect just short of it. For 0.55 seconds the pictures fall at 0.275 and 0.6.
        harness->Advance(seconds / 2 + 0.05F);
        Shot(std::string(name) + "-end");
        // After a closing effect the card is gone, so only the opening ones can be checked for it.
        if (!closing) {
            EXPECT_TRUE(CardVisible());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, MessageBoxGallery, ::testing::Values(Theme::Normal, Theme::Yellow, Theme::Night));

}  // namespace
}  // namespace Zelto::Sudoku
