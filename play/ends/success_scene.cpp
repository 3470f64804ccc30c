// SuccessScene: building the two panels, the confetti, the rating count and the ways on.
#include "play/ends/success_scene.hpp"

#include "content/audio/audio_helper.hpp"
#include "gameui/game_clock.hpp"
#include "gameui/scene_parts.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/layout.hpp"
#include "platform/view/text.hpp"
#include "platform/view/world.hpp"
#include "play/ends/confetti.hpp"
#include "play/ends/end_figures.hpp"
#include "play/ends/share_result.hpp"
#include "play/play_routes.hpp"
#include "records/play/play_data.hpp"
#include "records/rate_data.hpp"
#include "records/statistics_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button.hpp"
#include "scenes/reduced_motion.hpp"
#include "scenes/scene_effects.hpp"
#include "services/analytics/analy_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;
using GameFrame::Scenes::SceneState;

namespace {

// The confetti takes the theme's two accents beside its own festive colours.
std::vector<zp::Color> ConfettiColors()
{
    // Seven colours: two are read from the palette at each call, so they follow the theme in use,
    // and five are fixed. The fixed ones are written as red, green, blue, alpha, with FF at the
    // end for fully opaque.
    return {GetColor(PartPoint::SmallButtonColor), zp::Color::FromRgba(0xFF6B6BFF), zp::Color::FromRgba(0xFFC93CFF),
            GetColor(PartPoint::PlaySudoColor),    zp::Color::FromRgba(0x3DD68CFF), zp::Color::FromRgba(0xB07CFFFF),
            zp::Color::FromRgba(0xFF8FC7FF)};
}

// A primary button: accent pill with light text; a secondary one: quiet pill with dark text.
void PaintButton(const zp::Element& button, std::string_view image, bool primary)
{
    // `image` is the path of the coloured part below the button, empty when the button itself
    // carries the image. The ink is chosen together with the background, so both have to change
    // together to keep the text readable.
    Parts::PaintImage(button, image, primary ? PartPoint::SmallButtonColor : PartPoint::TitleColor);
    const PartPoint ink = primary ? PartPoint::BackColor : PartPoint::TitleLabelColor;
    Parts::PaintLabel(button, "Text", ink);
    Parts::PaintLabel(button, "Icon", ink);
}

}  // namespace

// Only opens the screen; the caller has to run OnStart on the result, which fills the panels and
// attaches the state listener. The rest follows from the scene's states: the rating count once it
// is open, the removal of the confetti when it closes.
SuccessScene* SuccessScene::Show()
{
    return MySceneManager::Instance().Navigation<SuccessScene>(kTemplate, &SceneEffects::DownFadeInEffect);
}

void SuccessScene::SetSingleShow(const zp::Element& showTF, std::string_view path, std::string_view title_key,
                                 const std::string& content)
{
    // No colours are given here: the rows get theirs from PaintRows, which the panel methods call
    // first.
    const zp::Element* row = showTF.Find(path);
    if (row == nullptr) {
        return;
    }
    Parts::SetLabel(*row, "Title", Parts::Localized(title_key));
    Parts::SetLabel(*row, "Content", content);
}

SuccessScene& SuccessScene::OnStart()
{
    PaintBackdrop();
    AddSceneListener([this](SceneState state, GameFrame::Scenes::BaseScene&) { OnState(state); });
    auto& analytics = GameFrame::Common::AnalyHelper::Instance();
    analytics.LevelSuccess();
    analytics.GameModeSuccess(PlayData::Instance().difficulty);
    GameFrame::Common::AudioHelper::Instance().Play("Music/Victory.mp3");
    zp::Element& root = PathRoot();
    Parts::PaintImage(root, "", PartPoint::SuccessBack);
    PlaceEffect();
    AddShareButton(root);

    const SuccessFigures figures = SuccessFiguresOf(PlayData::Instance(), StatisticsData::Instance());
    zp::Element* challenge = root.Find("Challenge");
    zp::Element* normal = root.Find("Normal");
    if (challenge != nullptr) {
        // Each panel's active flag is set from the same value, one negated, so exactly one of the
        // two shows when both exist, whatever state the template left them in.
        challenge->SetActive(figures.challenge);
        if (figures.challenge) {
            ShowChallenge(*challenge, figures);
        }
    }
    if (normal != nullptr) {
        normal->SetActive(!figures.challenge);
        if (!figures.challenge) {
            ShowNormal(*normal, figures);
        }
    }
    return *this;
}

void SuccessScene::OnState(SceneState state)
{
    if (state == SceneState::Closing && effect_template != nullptr) {
        if (GetWorld().IsAlive(effect_template->Id())) {
            effect_template->Destroy();
        }
        // Cleared so that another Closing state does not touch the removed element.
        effect_template = nullptr;
    }
    if (state == SceneState::Opened) {
        // Counting waits for Opened, so a rating prompt appears over the finished screen and not
        // in the middle of its opening effect.
        CountWinForRating();
        FixStaticsButton();
    }
}

void SuccessScene::AddShareButton(zp::Element& root)
{
    // Keeps a repeated OnStart from adding a second button.
    if (root.Find("ShareButton") != nullptr) {
        return;
    }
    zp::Element& button = root.CreateChild("ShareButton");
    // Anchor and pivot are both the top right corner, so the offset is the margin: the 120 wide
    // button spans from 168 to 48 left of the root's right edge, and the same distances down from
    // its top.
    button.Rect().SetAnchors({1, 1}, {1, 1});
    button.Rect().SetPivot({1, 1});
    button.Rect().SetAnchoredPosition({-48, -48});
    button.Rect().SetSizeDelta({120, 120});
    auto& disc = button.AddComponent<zp::Image>();
    disc.SetCircle(true);
    disc.SetColor(GetColor(PartPoint::ButtonBack));
    zp::Element& glyph = button.CreateChild("Icon");
    // Anchors from 0 to 1 with no extra size stretch the icon's box over the whole button, which
    // centres the glyph on the disc.
    glyph.Rect().SetAnchors({0, 0}, {1, 1});
    glyph.Rect().SetSizeDelta({0, 0});
    auto& icon = glyph.AddComponent<zp::Text>();
    // Needed for the tag in the text below to be drawn as an icon instead of being shown as
    // letters.
    icon.SetRichText(true);
    icon.SetText("<img=share>");
    icon.SetFontSize(64);
    icon.SetAlignment(zp::TextAlign::MiddleCenter);
    icon.SetColor(GetColor(PartPoint::TitleLabelColor));
    // The glyph covers the disc; as a raycast target it would take the clicks meant for the
    // button.
    icon.SetRaycastTarget(false);
    button.AddComponent<GameFrame::UIs::REButton>().ResetListener([] { CopyResult(); });
}

void SuccessScene::Update(float deltaTime)
{
    BaseScene::Update(deltaTime);
    // The shortcut rests while another scene lies on top or an opening or closing effect runs.
    if (MySceneManager::Instance().TopScene() != this || InTransition()) {
        return;
    }
    for (const zp::KeyEvent& key : GetWorld().KeyEvents()) {
        // Key repeats are ignored, so holding Ctrl+C copies once; the return likewise limits a
        // frame to one copy.
        if (key.down && !key.repeat && key.ctrl && key.key == zp::Key::C) {
            CopyResult();
            return;
        }
    }
}

void SuccessScene::CountWinForRating()
{
    if (rating_counted_) {
        return;  // once per opening of this screen
    }
    rating_counted_ = true;
    RateData& rate = RateData::Instance();
    // The win is added before the question is asked, so this game already counts in the decision.
    // OpenRatePrompt is tried only when the prompt is due.
    rate.AddSuccess();
    if (rate.NeedShowRateScene(GameClock()) && OpenRatePrompt()) {
        // Only a prompt that really opened counts as shown.
        rate.SetRateTime(GameClock());
    }
}

void SuccessScene::PlaceEffect()
{
    zp::Element* place = PathRoot().Find("EffectPOS");
    // With reduced motion nothing is cloned and effect_template stays null, which OnState allows
    // for.
    if (place == nullptr || GameFrame::Scenes::ReducedMotion()) {
        return;
    }
    effect_template = GetWorld().Clone(kEffectTemplate, place);
    if (effect_template == nullptr) {
        return;  // no celebration template: no effect
    }
    // The clone's rotation, scale and position are overwritten, so values stored for them in the
    // effect's template do not matter here; a change of size belongs in this scale.
    zp::RectTransform& rect = effect_template->Rect();
    rect.SetRotation(0);
    rect.SetLocalScale({100, 100, 100});
    rect.SetLocalPosition({0, 0, 0});
    for (Confetti* confetti : effect_template->GetComponentsInChildren<Confetti>(true)) {
        confetti->SetColors(ConfettiColors());
    }
}

void SuccessScene::PaintRows(const zp::Element& showInfor) const
{
    Parts::PaintImage(showInfor, "", PartPoint::StatiscItemBack);
    // Each child counts as a row, so a row added to the template is coloured without a change
    // here, while its texts still need a SetSingleShow call.
    for (std::size_t i = 0; i < showInfor.ChildCount(); ++i) {
        const zp::Element& row = *showInfor.Child(i);
        Parts::PaintImage(row, "", PartPoint::PauseLabelBack);
        Parts::PaintLabel(row, "Title", PartPoint::SettingContentColor);
        Parts::PaintLabel(row, "Content", PartPoint::StatiscItemLabel);
        Parts::PaintLabel(row, "Icon", PartPoint::SmallButtonColor);
    }
}

void SuccessScene::ShowHeading(const zp::Element& panel, std::string_view title, std::string_view badge) const
{
    Parts::SetLabel(panel, title, Parts::Localized("Congratulations"), PartPoint::StatiscItemLabel);
    // The badge path is extended twice: "WinImage/Badge" gives "WinImage/Badge/Disc" for the image
    // and "WinImage/Badge/Disc/Icon" for the trophy.
    const std::string disc = std::string(badge) + "/Disc";
    Parts::PaintImage(panel, disc, PartPoint::SmallButtonColor);
    Parts::SetLabel(panel, disc + "/Icon", "<img=trophy>", PartPoint::BackColor);
}

void SuccessScene::ShowChallenge(zp::Element& panel, const SuccessFigures& figures)
{
    ShowHeading(panel, "Title", "Badge");
    if (const zp::Element* info = panel.Find("ShowInfor")) {
        PaintRows(*info);
        SetSingleShow(*info, "Time", "Time", figures.time);
        SetSingleShow(*info, "BestTime", "BestTime", figures.best_time);
    }
    if (const zp::Element* button = panel.Find("NewGameButton")) {
        Parts::SetLabel(*button, "Text", Parts::Localized("Continue"));
        PaintButton(*button, "", true);
        // The true tells the home screen that it is entered after a won challenge; the normal
        // panel's home button passes false.
        Parts::ListenOnly(*button, "", [] { OpenHome(true); });
    }
}

void SuccessScene::ShowNormal(zp::Element& panel, const SuccessFigures& figures)
{
    ShowHeading(panel, "WinImage/Text", "WinImage/Badge");
    if (const zp::Element* info = panel.Find("ShowInfor")) {
        PaintRows(*info);
        SetSingleShow(*info, "Score", "Score", figures.score);
        SetSingleShow(*info, "BestScore", "HighestScore", figures.best_score);
        SetSingleShow(*info, "Time", "Time", figures.time);
        SetSingleShow(*info, "BestTime", "BestTime", figures.best_time);
    }
    // Copied into the listener, so the button opens the statistics of the game shown here even if
    // the play record has changed by then.
    const SudoDifficulty difficulty = PlayData::Instance().difficulty;
    if (const zp::Element* statics = panel.Find("InforArea/StaticsButton")) {
        Parts::SetLabel(*statics, "Text", Parts::Localized("Statistics"));
        PaintButton(*statics, "", false);
        Parts::ListenOnly(*statics, "", [difficulty] { OpenHomeStatistics(difficulty); });
    }
    if (const zp::Element* newGame = panel.Find("NewGameButton")) {
        Parts::SetLabel(*newGame, "Text", Parts::Localized("NewGame"));
        PaintButton(*newGame, "Image", true);
        zp::World& world = GetWorld();
        const zp::ObjectId self = Id();
        // The screen closes only once a game has been started from the difficulty popup;
        // cancelling it leaves the results in place. As the popup can outlast this screen, the
        // inner callback finds the screen by its id and does nothing if it is gone.
        Parts::ListenOnly(*newGame, "Image", [&world, self] {
            PopupDifficulty([&world, self] {
                if (auto* scene = dynamic_cast<SuccessScene*>(world.FindComponentById(self))) {
                    MySceneManager::Instance().Close(scene, &SceneEffects::DownFadeOutEffect, {});
                }
            });
        });
    }
    if (zp::Element* home = panel.Find("HomeButton")) {
        Parts::SetLabel(*home, "Text", "<img=home> " + Parts::Localized("Homepage"));
        PaintButton(*home, "", false);
        // The label's text was set just above and varies with the language, so the layout is
        // worked out again to fit it.
        GetWorld().RebuildLayout(home);
        Parts::ListenOnly(*home, "", [] { OpenHome(false); });
    }
}

void SuccessScene::FixStaticsButton()
{
    zp::Element* statics = PathRoot().Find("Normal/InforArea/StaticsButton");
    if (statics == nullptr) {
        return;
    }
    // The button keeps the size it was first laid out with.
    if (auto* layout = statics->GetComponent<zp::HorizontalLayoutGroup>()) {
        // Called from the Opened state, after the first layout. Both the layout group and the size
        // fitter are switched off, as either one left on could still change the button or its
        // parts.
        layout->SetEnabled(false);
    }
    if (auto* fitter = statics->GetComponent<zp::ContentSizeFitter>()) {
        fitter->SetEnabled(false);
    }
}

}  // namespace Zelto::Sudoku
