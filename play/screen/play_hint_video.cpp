// PlayScene: a hint with none left offers a rewarded video; the game waits paused until it closes.
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "services/ads/google_ad_helper.hpp"

namespace Zelto::Sudoku {

using GameFrame::Common::GoogleAdHelper;

void PlayScene::AskHint()
{
    if (rules_ == nullptr) {
        return;
    }
    const MoveResult result = rules_->Hint();
    Apply(result);
    if (result.wants_video) {
        OfferHintVideo();
    }
}

void PlayScene::OfferHintVideo()
{
    GoogleAdHelper& ads = GoogleAdHelper::Instance();
    if (!ads.IsVideoReady()) {
        return;  // no video: the hint does nothing
    }
    ChangeGameState(GameState::Pause);
    // The video may close after this screen is gone (home, a new game, the end of the run): the
    // reward then reaches nothing.
    const bool shown = ads.ShowVideoAd([&world = GetWorld(), self = Id()](bool rewarded) {
        if (auto* play = dynamic_cast<PlayScene*>(world.FindComponentById(self))) {
            play->HintVideoClosed(rewarded);
        }
    });
    if (!shown) {
        ChangeGameState(GameState::Playing);
    }
}

void PlayScene::HintVideoClosed(bool rewarded)
{
    // Without the reward the game stays paused, board hidden, until the player resumes it.
    if (!rewarded || rules_ == nullptr || PlayData::Instance().gameState != GameState::Pause) {
        return;
    }
    Apply(rules_->RewardHint());
    ChangeGameState(GameState::Playing);
}

}  // namespace Zelto::Sudoku
