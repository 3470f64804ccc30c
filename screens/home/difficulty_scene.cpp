// DifficultyScene: the backdrop, the panel, five difficulty buttons and Restart, each closing the popup first.
#include "screens/home/difficulty_scene.hpp"

#include "core/child_action.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/layout.hpp"
#include "platform/view/text.hpp"
#include "play/play_routes.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "records/root/game_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/home/home_text.hpp"
#include "screens/home/palette_paint.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::WithChild;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;
using GameFrame::UIs::REButton;

namespace {

// Paths relative to "BackArea", not to the root.
constexpr PaintSlot kDecor[] = {
    {"HandleRow/Handle", PartPoint::ButtonBack},
    {"Title", PartPoint::TitleLabelColor},
    {"ChooseArea/Content/Icon", PartPoint::SettingContentColor},
};

// The line under a level's name shrinks in languages whose words run long, never below a size
// that still reads on a phone.
constexpr float kAsksFullSize = 32.0F;
constexpr float kAsksSmallestSize = 24.0F;

}  // namespace

// Only pops the popup up; texts, colours and clicks come from OnStart, which the caller must run
// on the result after checking it for null.
DifficultyScene* DifficultyScene::Show()
{
    return MySceneManager::Instance().Popup<DifficultyScene>(kTemplate, &SceneEffects::DownFadeInEffect);
}

// Wires from the outside in and stops at the first missing container, so whatever was wired before
// still works. Returns the scene itself in every case.
DifficultyScene& DifficultyScene::OnStart(std::function<void()> callback)
{
    action = std::move(callback);
    zp::Element& root = PathRoot();
    // Wired before the panel is looked up, so the backdrop closes the popup even if "BackArea" is
    // missing.
    WithChild<REButton>(root, "", [this](REButton& b) { b.ResetListener([this] { CloseSelf(); }); });
    zp::Element* back = root.Find("BackArea");
    if (back == nullptr) {
        return *this;
    }
    WithChild<zp::Image>(*back, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::TitleColor)); });
    PaintAll(*back, kDecor);
    WithChild<zp::Text>(*back, "Title", [](zp::Text& t) { t.SetText(Localized("NewGame")); });
    const zp::Color label_color = GetColor(PartPoint::TitleLabelColor);
    // A state other than Showing counts as a game that would be lost. WireRestart makes the same
    // test, so the warning and the Restart button appear together.
    const bool game_exists = PlayData::PlayInstance().gameState != GameState::Showing;
    WithChild<zp::Text>(*back, "ChooseArea/Content/Text", [&](zp::Text& t) {
        t.SetText(Localized("progresslost"));
        t.SetColor(GetColor(PartPoint::SettingContentColor));
        // Switches the text's parent, so the warning's icon goes with its text.
        if (zp::Element* content = t.GetElement().Parent()) {
            content->SetActive(game_exists);
        }
    });
    zp::Element* choose = back->Find("ChooseArea");
    if (choose == nullptr) {
        return *this;
    }
    for (const Offered& offered : kDifficulties) {
        WithChild<REButton>(*choose, offered.button,
                            [&](REButton& b) { SetButton(b, label_color, offered.difficulty); });
    }
    WireRestart(*choose, label_color);
    WireHome(*choose, label_color);
    // Comes last because the layout needs the final texts and must know whether Restart and Home
    // are hidden.
    FitAsksLines(*back);
    return *this;
}

void DifficultyScene::FitAsksLines(zp::Element& back)
{
    // The lines' boxes have their size only once the panel is laid out.
    GetWorld().RebuildLayout(&back);
    // Each path is built from the button's name, such as "ChooseArea/Hard/Asks". Each line is
    // fitted on its own between 24 and 32, so the levels may end up with different sizes.
    for (const Offered& offered : kDifficulties) {
        WithChild<zp::Text>(back, "ChooseArea/" + std::string(offered.button) + "/Asks",
                            [](zp::Text& t) { zp::FitFontSize(t, kAsksFullSize, kAsksSmallestSize); });
    }
}

// Everything is found below the button's own element, so one method serves all five levels; the
// difficulty is copied into the click.
void DifficultyScene::SetButton(REButton& re_button, zp::Color label_color, SudoDifficulty difficulty)
{
    const zp::Element& button = re_button.GetElement();
    WithChild<zp::Text>(button, "Text", [difficulty, label_color](zp::Text& t) {
        t.SetText(DifficultyName(difficulty));
        t.SetColor(label_color);
    });
    // What the level asks of the player, under its name; the key follows the button's name.
    WithChild<zp::Text>(button, "Asks", [&button](zp::Text& t) {
        // The button "Hard" reads the key "LevelAsks_Hard". Renaming a button in the template
        // therefore means changing kDifficulties and the text keys as well.
        t.SetText(Localized("LevelAsks_" + button.Name()));
        t.SetColor(GetColor(PartPoint::SettingContentColor));
    });
    WithChild<zp::Image>(button, "Line", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::ButtonBack)); });
    WithChild<zp::Image>(button, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::TitleColor)); });
    // The marks are the grid's direct children; one without an Image is passed over.
    if (auto* marks = button.GetComponentInChildren<zp::GridLayoutGroup>(true)) {
        const zp::Element& grid = marks->GetElement();
        for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
            if (auto* mark = grid.Child(i)->GetComponent<zp::Image>()) {
                mark->SetColor(label_color);
            }
        }
    }
    re_button.ResetListener([this, difficulty] { ShowPlayScene(difficulty); });
}

// Restart makes sense only when a game exists, so without one the button is hidden and left
// unwired.
void DifficultyScene::WireRestart(zp::Element& choose, zp::Color label_color)
{
    zp::Element* restart = choose.Find("Restart");
    if (restart == nullptr) {
        return;
    }
    if (PlayData::PlayInstance().gameState == GameState::Showing) {
        restart->SetActive(false);
        return;
    }
    WithChild<zp::Text>(*restart, "Text", [label_color](zp::Text& t) {
        t.SetText(Localized("Restart"));
        t.SetColor(label_color);
    });
    WithChild<zp::Image>(*restart, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::TitleColor)); });
    WithChild<zp::Graphic>(*restart, "Image/Image", [label_color](zp::Graphic& g) { g.SetColor(label_color); });
    WithChild<REButton>(*restart, "", [this](REButton& b) { b.ResetListener([this] { Restart(); }); });
}

// Depends on whether a play screen exists, not on the game's state, so this row and Restart can
// appear independently of each other.
void DifficultyScene::WireHome(zp::Element& choose, zp::Color label_color)
{
    zp::Element* home = choose.Find("Home");
    if (home == nullptr) {
        return;
    }
    // Over a game (a lost one above all) the sheet must also lead home without a new game.
    if (PlayScene::Instance() == nullptr) {
        home->SetActive(false);
        return;
    }
    WithChild<zp::Text>(*home, "Text", [label_color](zp::Text& t) {
        t.SetText(Localized("Homepage"));
        t.SetColor(label_color);
    });
    WithChild<zp::Image>(*home, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::TitleColor)); });
    WithChild<zp::Graphic>(*home, "Image/Image", [label_color](zp::Graphic& g) { g.SetColor(label_color); });
    WithChild<REButton>(*home, "", [this](REButton& b) {
        b.ResetListener([this] {
            // The popup is closed before the home screen opens, so it is not left lying over it.
            CloseSelf();
            OpenHome(false);
        });
    });
}

// Repeats the difficulty kept in GameData rather than one picked here. The popup closes and the
// opener's callback runs before the play data is replaced, so the callback still sees the old
// game.
void DifficultyScene::Restart()
{
    CloseSelf();
    RunAction();
    // Must come before the play scene starts: OnStart(true) is given no difficulty, unlike the
    // call in ShowPlayScene.
    PlayData::SetInstance(GameData::Instance().last_difficulty);
    if (PlayScene* play = PopupPlayScene()) {
        play->OnStart(true);
    }
}

// Closes, runs the opener's callback, then starts the game, in the same order as Restart. Here the
// difficulty goes straight to the play scene's OnStart. If no play scene comes up, the popup is
// closed all the same.
void DifficultyScene::ShowPlayScene(SudoDifficulty difficulty)
{
    CloseSelf();
    RunAction();
    if (PlayScene* play = PopupPlayScene()) {
        play->OnStart(difficulty);
    }
}

// The one way out for the backdrop, Home and both ways to start a game. Restart and ShowPlayScene
// still read `action` after this call, so they rely on the object outliving it.
void DifficultyScene::CloseSelf() { MySceneManager::Instance().Close(this, &SceneEffects::DownFadeOutEffect, {}); }

void DifficultyScene::RunAction() const
{
    // Calling an empty std::function would throw, and an opener may pass none.
    if (action) {
        action();
    }
}

}  // namespace Zelto::Sudoku
