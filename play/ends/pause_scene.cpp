// PauseScene: the game's figures, the tip and the way back into the game.
#include "play/ends/pause_scene.hpp"

#include "content/localization_helper.hpp"
#include "core/child_action.hpp"
#include "gameui/scene_parts.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/random/random.hpp"
#include "platform/view/image.hpp"
#include "play/ends/end_figures.hpp"
#include "play/screen/play_scene.hpp"
#include "records/plain/set_data.hpp"
#include "records/play/play_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;

// Shows the paused game's figures with a random tip, and returns the player to the game. Show pops
// the dialog up, and OnStart must then fill it, since the continue button has no action before
// that. OnStart takes the figures from the play record and the settings and passes each to
// ShowRow, where a null content means that the row is hidden. Resume puts the play screen back
// into its playing state and closes the dialog.
PauseScene* PauseScene::Show()
{
    return MySceneManager::Instance().Popup<PauseScene>(kTemplate, &SceneEffects::DownFadeInEffect);
}

zp::Element& PauseScene::Card() const { return Parts::CardOf(*this); }

PauseScene& PauseScene::OnStart()
{
    zp::Element& card = Card();
    Parts::PaintImage(card, "", PartPoint::PopBackColor);
    Parts::SetLabel(card, "Title", Parts::Localized("Pause"), PartPoint::StatiscItemLabel);

    const PauseFigures figures = PauseFiguresOf(PlayData::Instance(), SetData::Instance());
    const std::string difficulty = Parts::Localized(figures.difficulty_key);
    ShowRow("Difficulty", "Difficulty", &difficulty);
    // An absent figure becomes a null pointer. A present one points into `figures`, which outlives
    // the call, and SetLabel takes its text by value, so nothing keeps the pointer.
    ShowRow("Time", "Time", figures.time ? &*figures.time : nullptr);
    ShowRow("Error", "Mistakes", figures.mistakes ? &*figures.mistakes : nullptr);

    // The upper bound is exclusive, hence the + 1: with five tips the call is Range(1, 6) and
    // draws 1 to 5.
    ShowTip(zp::SharedRandom().Range(1, kPauseTipCount + 1));

    Parts::PaintImage(card, "ContinueButton/Image", PartPoint::SmallButtonColor);
    Parts::SetLabel(card, "ContinueButton/Image/Text", Parts::Localized("ResumeGame"), PartPoint::BackColor);
    Parts::ListenOnly(card, "ContinueButton/Image", [this] { Resume(); });
    return *this;
}

void PauseScene::ShowRow(std::string_view row, std::string_view title_key, const std::string* content)
{
    zp::Element* element = Card().Find("InforArea/" + std::string(row));
    if (element == nullptr) {
        return;
    }
    // Set in both directions, so a row hidden by an earlier binding comes back once it has
    // content.
    element->SetActive(content != nullptr);
    if (content == nullptr) {
        return;
    }
    Parts::SetLabel(*element, "title", Parts::Localized(title_key), PartPoint::StatiscItemLabel);
    Parts::SetLabel(*element, "content", *content, PartPoint::StatiscItemLabel);
    Parts::PaintLabel(*element, "icon", PartPoint::SmallButtonColor);
}

void PauseScene::ShowTip(int tip)
{
    zp::Element* area = Card().Find("ShowArea");
    if (area == nullptr) {
        return;
    }
    const PauseTip shown = PauseTipOf(tip);
    Parts::PaintImage(*area, "", PartPoint::PauseLabelBack);
    if (zp::Element* image = area->Find("Image")) {
        // A tip without a picture or a title hides that part, so nothing from a previously shown
        // tip stays visible.
        image->SetActive(!shown.picture.empty());
        GameFrame::Extension::WithChild<zp::Image>(*image, "", [&](zp::Image& i) {
            i.SetSprite(std::string(shown.picture));
            i.SetColor(GetColor(PartPoint::SmallButtonColor));
        });
    }
    GameFrame::Extension::SetChildActive(*area, "Title", !shown.title_key.empty());
    Parts::SetLabel(*area, "Title", Parts::Localized(shown.title_key), PartPoint::PauseContentColor);
    Parts::SetLabel(*area, "Content", Parts::Localized(shown.text_key), PartPoint::PauseContentColor);
}

void PauseScene::Resume()
{
    // The dialog can still be there while its closing effect runs; the flag makes a second press
    // in that time do nothing, so the state change and the close happen once.
    if (resumed_) {
        return;
    }
    resumed_ = true;
    if (PlayScene* play = PlayScene::Instance()) {
        play->ChangeGameState(GameState::Playing);
    }
    MySceneManager::Instance().Close(this, &SceneEffects::DownFadeOutEffect, {});
}

}  // namespace Zelto::Sudoku
