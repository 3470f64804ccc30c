// GoogleAdHelper: the game's one door to advertising: the banner under a game, the interstitial at the
// start of a game (or its stand-in), and the rewarded video that pays for a hint or a second chance.
//
//   GoogleAdHelper::UseNetwork  - the network that serves the ads (process-wide; NoAdNetwork until set)
//   GoogleAdHelper::Instance    - the singleton component (its delayed calls run the video's close)
//     Register                  - starts the network once: initialise, load an interstitial and a video;
//                                 from then on the screen stack shows and hides the banner
//     ShowBannerAd / HideBannerAd - the banner, made on first need at the safe width of the screen
//     ShowInterstitialAd        - the interstitial when loaded, else the stand-in; always true
//     IsVideoReady              - whether a rewarded video can be shown now
//     ShowVideoAd(callback)     - shows the video; false when none is ready. Every earlier listener is
//                                 dropped first; `callback` hears once, at the end of the frame in which
//                                 the video closed, whether the reward was earned
//     After(seconds, call)      - a delayed call for networks that answer after a time
//     OnCompleted               - the listeners of the next close
//     rewardBasedVideo / bannerView / interstitial - whether each ad kind has been set up
//     completed                 - the reward was earned during the video on screen
//
// A close or reward that the network reports while no video is on screen is ignored, so a video pays
// at most once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/singleton_behaviour.hpp"
#include "services/ads/ad_network.hpp"

namespace GameFrame::Common {

class GoogleAdHelper : public Base::SingletonBehaviour<GoogleAdHelper> {
public:
    using VideoCallback = std::function<void(bool rewarded)>;

    static void UseNetwork(std::shared_ptr<AdNetwork> network);
    static AdNetwork& Network();

    void Register();
    void ShowBannerAd();
    void HideBannerAd();
    bool ShowInterstitialAd();
    bool IsVideoReady();
    bool ShowVideoAd(VideoCallback callback = {});
    // Runs `call` after `seconds` of game time; networks that answer later (the house network) use it.
    void After(float seconds, std::function<void()> call);

    bool rewardBasedVideo = false;
    bool bannerView = false;
    bool interstitial = false;
    std::vector<VideoCallback> OnCompleted;
    bool completed = false;

private:
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void OnVideoRewarded();
    void OnVideoClosed();
    void FinishVideo();
    static AdNetworkEvents Events();

    bool registered_ = false;
    bool video_on_screen_ = false;
};

}  // namespace GameFrame::Common
