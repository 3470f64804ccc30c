// MainScene's home tab: continue and new-game buttons, the settings button, the daily-challenge card, the ripple.
#include "screens/home/main_scene.hpp"

#include "content/current_culture.hpp"
#include "core/child_action.hpp"
#include "gameui/game_clock.hpp"
#include "gameui/theme_config.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/render/pictures_ahead.hpp"
#include "platform/view/asset_source.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "puzzle/sudoku_helper.hpp"
#include "records/play/play_data.hpp"
#include "records/root/game_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button.hpp"
#include "scenes/reduced_motion.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/home/difficulty_scene.hpp"
#include "screens/home/home_text.hpp"
#include "screens/options/small_setting.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::SetChildActive;
using GameFrame::Extension::WithChild;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;
using GameFrame::Scenes::SceneState;
using GameFrame::UIs::REButton;

namespace {

// Fills the home tab and starts games from it. SetHomeButton wires the clicks and the fixed
// labels, while ShowHome sets what depends on the player's records and starts the background
// rings. A tap on the challenge card goes through ChallengeCardClick, which opens the challenge
// tab when today is won and otherwise hands today's date to PlayChallengeOf. Playing and Pause
// both count as a game in progress, and that test decides between carrying a game on and dealing a
// new one. home_challengeData points at today's record and is looked up afresh at each of these
// steps.
bool InProgress(GameState state) { return state == GameState::Playing || state == GameState::Pause; }

// The pointer aims into challenge_list itself, so look it up again after the list may have changed
// instead of keeping it. Null means that today has no record.
DateChallengeData* TodaysChallenge()
{
    const Date today = GameClock().Today();
    for (DateChallengeData& day : ChallengeData::Instance().challenge_list) {
        if (day.challenge_date == today) {
            return &day;
        }
    }
    return nullptr;
}

std::string_view RippleSprite(Theme theme)
{
    // The theme first goes through PaletteTheme, and the switch works on its result. Normal, and a
    // value without a case, end at the last return.
    switch (PaletteTheme(theme)) {
    case Theme::Yellow: return "bg_24.png";
    case Theme::Night: return "bg_25.png";
    case Theme::Normal: break;
    }
    return "bg_23.png";
}

void OnClick(const zp::Element& from, std::string_view path, std::function<void()> click)
{
    // The click is captured by reference and moved out, so the inner function has to run during
    // this call and no more than once.
    WithChild<REButton>(from, path, [&click](REButton& b) { b.ResetListener(std::move(click)); });
}

}  // namespace

void MainScene::SetHomeButton()
{
    zp::Element* home = HomeElement();
    if (home == nullptr) {
        return;
    }
    OnClick(*home, "GameState/Continue/Image", [] {
        // The free game's own difficulty is made current before the play scene opens.
        // OnStart(false) then carries that game on, where a difficulty as the argument would begin
        // one.
        PlayData::SetInstance(PlayData::PlayInstance().difficulty);
        if (PlayScene* play = PopupPlayScene()) {
            play->OnStart(false);
        }
    });
    WithChild<zp::Text>(*home, "GameState/New/Text", [](zp::Text& t) { t.SetText(Localized("NewGame")); });
    WithChild<zp::Image>(*home, "GameState/New/Image",
                         [](zp::Image& i) { i.SetColor(GetColor(PartPoint::TitleColor)); });
    OnClick(*home, "GameState/New/Image", [] {
        if (DifficultyScene* choice = DifficultyScene::Show()) {
            choice->OnStart({});
        }
    });
    WithChild<zp::Image>(*home, "SetButton", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::BackColor)); });
    WithChild<zp::Graphic>(*home, "SetButton/Image",
                           [](zp::Graphic& g) { g.SetColor(GetColor(PartPoint::SmallButtonColor)); });
    OnClick(*home, "SetButton", [this] {
        // The gear is looked up at the click, not captured when the button is wired, so no old
        // pointer is used if the element has gone.
        if (const zp::Element* gear = HomeElement() != nullptr ? HomeElement()->Find("SetButton") : nullptr) {
            SmallSetting::Open(PathRoot(), *gear);
        }
    });
    WireChallengeCard(*home);
}

void MainScene::WireChallengeCard(zp::Element& home)
{
    zp::Element* card = home.Find("ChanllengeArea");
    if (card == nullptr) {
        return;
    }
    home_challengeData = TodaysChallenge();
    WithChild<zp::Text>(*card, "Content", [](zp::Text& t) { t.SetText(Localized("DailyChallenge")); });
    WithChild<zp::Text>(*card, "Button/Text", [](zp::Text& t) { t.SetText(Localized("StartTheGame")); });
    // The card and its button share one action. ShowHome hides the button on a won day, and the
    // card itself then still leads to the challenge tab.
    OnClick(*card, "", [this] { ChallengeCardClick(); });
    OnClick(*card, "Button", [this] { ChallengeCardClick(); });
}

void MainScene::ChallengeCardClick()
{
    home_challengeData = TodaysChallenge();  // the list may have grown since the card was built
    if (home_challengeData != nullptr && home_challengeData->playData.gameState == GameState::Success) {
        // The tab is opened first, then its pager is moved to today.
        ShowSuccessChallenge();
        SetCurrentChoice();
        return;
    }
    PlayChallengeOf(GameClock().Today());
    // The call above may have changed the list, so the field is set again from what it holds now.
    home_challengeData = TodaysChallenge();
}

void MainScene::PlayChallengeOf(const Date& date)
{
    // The date is made current first, because the state tested next is read from the current
    // challenge.
    ChallengeData::Instance().SetCurrentChallenge(date);
    if (InProgress(PlayData::ChallengeInstance().gameState)) {
        PlayData::SetInstance(SudoDifficulty::Challenge);
        if (PlayScene* play = PopupPlayScene()) {
            play->OnStart(false);
        }
    } else if (PlayScene* play = PopupPlayScene()) {
        play->OnStart(SudoDifficulty::Challenge);
    }
}

void MainScene::ShowHome()
{
    zp::Element* home = HomeElement();
    if (home == nullptr) {
        return;
    }
    StartRipple(*home);
    AddSceneMap(InternalScene::Home, home);
    const PlayData& free = PlayData::PlayInstance();
    const bool going = InProgress(free.gameState);
    SetChildActive(*home, "GameState/Continue", going);
    // Without a game to continue, New Game takes Continue's place under the challenge card
    // instead of leaving its height empty above it.
    if (zp::Element* fresh = home->Find("GameState/New")) {
        // With a game to continue, edge is 0 and the button sits on its parent's bottom edge;
        // without one it is 1, the top edge. Anchors and pivot must use the same value, or the
        // zero offset below would no longer lay the button flush with that edge.
        const float edge = going ? 0.0F : 1.0F;
        fresh->Rect().SetAnchors({0, edge}, {1, edge});
        fresh->Rect().SetPivot({0.5F, edge});
        fresh->Rect().SetAnchoredPosition({0, 0});
    }
    if (going) {
        WithChild<zp::Text>(*home, "GameState/Continue/infor_text", [&free](zp::Text& t) {
            t.SetText("<img=Timer,0> " + SudokuHelper::ConvertTime(free.trick) + "-" + DifficultyName(free.difficulty));
        });
        WithChild<zp::Text>(*home, "GameState/Continue/continue_text",
                            [](zp::Text& t) { t.SetText(Localized("ContinueGame")); });
    }
    home_challengeData = TodaysChallenge();
    zp::Element* card = home->Find("ChanllengeArea");
    if (card == nullptr) {
        return;
    }
    WithChild<zp::Image>(*card, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::HomeChallenge)); });
    const Date today = GameClock().Today();
    WithChild<zp::Text>(*card, "Date", [&today](zp::Text& t) {
        t.SetText(GameFrame::Common::CurrentCulture::MonthDay(today.year, today.month, today.day));
    });
    // A day without a record counts as not won, so its button is shown.
    const bool won = home_challengeData != nullptr && home_challengeData->playData.gameState == GameState::Success;
    SetChildActive(*card, "Button", !won);
}

void MainScene::DecodeRippleAhead(const zp::World& world)
{
    const zp::AssetSource* assets = world.Assets();
    if (assets == nullptr) {
        return;
    }
    // The name comes from the same RippleSprite choice as in StartRipple, so the picture decoded
    // here is the one the rings ask for while the theme stays the same. A picture that can't be
    // read is skipped.
    if (auto bytes = assets->Read(RippleSprite(GameData::Instance().theme))) {
        zp::render::DecodeAhead(std::move(*bytes));
    }
}

void MainScene::StartRipple(zp::Element& home)
{
    // The delayed starts below test this flag, so a ring whose turn comes after the scene began
    // closing creates no tween.
    ripple_over_ = false;
    AddSceneListener([this](SceneState state, GameFrame::Scenes::BaseScene&) {
        if (state == SceneState::Closing) {
            ripple_over_ = true;
        }
    });
    const std::string sprite(RippleSprite(GameData::Instance().theme));
    const char* names[] = {"back_1", "back_2", "back_3"};
    for (int k = 0; k < 3; ++k) {
        zp::Element* back = home.Find(names[k]);
        zp::Image* image = back != nullptr ? back->GetComponent<zp::Image>() : nullptr;
        if (image == nullptr) {
            continue;
        }
        image->SetSprite(sprite);
        // The rings are discs, the same at every angle: cheap to draw at the size they grow to.
        image->SetRadial(true);
        if (GameFrame::Scenes::ReducedMotion()) {
            continue;  // the rings stand still as the template draws them
        }
        // The delay may outlast the image, so its id is kept and resolved again when the delay
        // ends.
        const zp::ObjectId id = image->Id();
        // The rings start a third of the cycle apart: with 7 seconds, at 0, about 2.33 and about
        // 4.67 seconds.
        DelayDo(zp::WaitFor::Seconds(static_cast<float>(k) * kRippleCycle / 3.0F), [this, id] {
            auto* live = dynamic_cast<zp::Image*>(GetWorld().FindComponentById(id));
            if (ripple_over_ || live == nullptr) {
                return;
            }
            zp::Element& e = live->GetElement();
            const float half = kRippleCycle / 2.0F;
            zp::Tween& t = GetWorld().Tweens().Create();
            t.SetEase(zp::Ease::Linear);
            // Each cycle opens with this reset to half size and full opacity. The jump back is not
            // seen, because the cycle before ended at alpha 0.
            t.Callback([live, &e] {
                e.Rect().SetLocalScale({0.5F, 0.5F, 0.5F});
                live->SetColor({1, 1, 1, 1});
            });
            // Each half lasts 3.5 seconds and grows the ring by 0.25, so its growth is even. Alpha
            // falls by 0.25 in the first half and 0.75 in the second, so most of the fading comes
            // late.
            t.Then(zp::ScaleTo(e, {0.75F, 0.75F, 0.75F}, half)).With(zp::FadeTo(*live, 0.75F, half));
            t.Then(zp::ScaleTo(e, {1, 1, 1}, half)).With(zp::FadeTo(*live, 0.0F, half));
            t.SetLoops(-1);
            // Slow enough to look smooth at the ambient rate; the home screen then costs little.
            t.SetAmbient();
        });
    }
}

}  // namespace Zelto::Sudoku
