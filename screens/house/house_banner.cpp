// The house banner: which play screen shows it, its texts and colours, and where a tap leads.
#include "screens/house/house_banner.hpp"

#include <string>

#include "content/current_culture.hpp"
#include "core/game_world.hpp"
#include "gameui/game_clock.hpp"
#include "gameui/scene_parts.hpp"
#include "play/screen/play_scene.hpp"
#include "records/challenge_data.hpp"
#include "records/play/play_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/home/main_scene.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;

namespace {

// The first record dated today decides. A day without a record counts as not won.
bool TodayWon()
{
    const Date today = GameClock().Today();
    for (const DateChallengeData& day : ChallengeData::Instance().challenge_list) {
        if (day.challenge_date == today) {
            return day.playData.gameState == GameState::Success;
        }
    }
    return false;
}

// Runs each time the bar is shown, so the date, language, colours and today's result are current.
// Once today is won only the button's text changes; the tap still leads to the challenge.
void BindBanner(const zp::Element& banner)
{
    const Date today = GameClock().Today();
    Parts::PaintImage(banner, "", PartPoint::HomeChallenge);
    Parts::SetLabel(banner, "Icon", "<img=calendar>", PartPoint::ChallengeLabel);
    Parts::SetLabel(banner, "Text",
                    Parts::Localized("DailyChallenge") + " · " +
                        GameFrame::Common::CurrentCulture::MonthDay(today.year, today.month, today.day),
                    PartPoint::ChallengeLabel);
    Parts::PaintImage(banner, "Action", PartPoint::SmallButtonColor);
    Parts::SetLabel(banner, "Action/Text", Parts::Localized(TodayWon() ? "Completed" : "StartTheGame"),
                    PartPoint::BackColor);
    Parts::ListenOnly(banner, "", [] { OpenTodaysChallenge(); });
}

// Any second scene on the stack makes this false, even one lying under the play screen.
bool Alone(const PlayScene& play)
{
    const auto& scenes = MySceneManager::Instance().scenes;
    return scenes.size() == 1 && scenes.front() == &play;
}

}  // namespace

// Every play screen found gets its bar set, not only the top one. The conditions are tested only
// during this call, so a change of the scene stack or the theme shows after the next one.
void ShowHouseBanner(bool shown)
{
    if (!GameFrame::Base::GameWorld::IsSet()) {
        return;
    }
    zp::World& world = GameFrame::Base::GameWorld::Get();
    for (PlayScene* play : world.FindComponents<PlayScene>(true)) {
        zp::Element* banner = play->PathRoot().Find("Banner");
        if (banner == nullptr || play->IsDestroyed()) {
            continue;
        }
        // `shown` is a wish, not an order: with true, a bar that fails the other two tests is
        // switched off.
        const bool show = shown && Alone(*play) && PlayData::Instance().difficulty != SudoDifficulty::Challenge;
        if (show) {
            // Filled before it is activated, so the bar does not appear with old texts.
            BindBanner(*banner);
        }
        banner->SetActive(show);
    }
}

// The home screen is started before its card is clicked, because the click acts on a screen that
// has been set up. If Navigation gives null, nothing further happens.
void OpenTodaysChallenge()
{
    if (auto* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
        home->OnStart(false);
        home->ChallengeCardClick();
    }
}

}  // namespace Zelto::Sudoku
