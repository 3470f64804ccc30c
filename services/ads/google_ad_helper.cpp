// GoogleAdHelper: registration, the three ad kinds and the deferred handling of a video's close.
#include "services/ads/google_ad_helper.hpp"

#include <utility>

#include "content/configs/config_manager.hpp"
#include "content/configs/platform_local_config.hpp"
#include "platform/device/screen.hpp"
#include "platform/log.hpp"
#include "scenes/my_scene_manager.hpp"
#include "services/ads/interstitial_fallback.hpp"

namespace GameFrame::Common {

namespace zp = zs::platform;

namespace {

// Puts the banner, the interstitial and the rewarded video in front of the network held in one
// process-wide slot, and turns that network's events into calls on the live helper. Register comes
// first: it starts the network, requests the first loads and hooks the banner to the screen stack.
// A video then runs from ShowVideoAd through the reward and close events to FinishVideo, with
// video_on_screen_ and completed carrying its state between them.
std::shared_ptr<AdNetwork>& NetworkSlot()
{
    static std::shared_ptr<AdNetwork> network = std::make_shared<NoAdNetwork>();
    return network;
}

// Returns a copy, default-constructed when the config is not available, so callers need no null
// check.
Configs::PlatformLocalConfig Ids()
{
    const auto* config = Configs::ConfigManager::Instance().GetConfig<Configs::PlatformLocalConfig>();
    return config != nullptr ? *config : Configs::PlatformLocalConfig{};
}

// Network events may outlive the World they were registered in; they reach only a live helper.
void WithHelper(const std::function<void(GoogleAdHelper&)>& action)
{
    if (GoogleAdHelper::HasInstance()) {
        action(GoogleAdHelper::Instance());
    }
}

}  // namespace

// Null becomes NoAdNetwork, which keeps the dereference in Network() valid. Install the network
// before Register: that runs once per helper, so a network swapped in later gets neither
// Initialize nor the event listeners from here.
void GoogleAdHelper::UseNetwork(std::shared_ptr<AdNetwork> network)
{
    NetworkSlot() = network != nullptr ? std::move(network) : std::make_shared<NoAdNetwork>();
}

AdNetwork& GoogleAdHelper::Network() { return *NetworkSlot(); }

AdNetworkEvents GoogleAdHelper::Events()
{
    AdNetworkEvents events;
    // A closed interstitial is used up, so the next one is requested at once to be ready for a
    // later game.
    events.interstitialClosed = [] { WithHelper([](GoogleAdHelper&) { Network().LoadInterstitial(); }); };
    events.interstitialLoadFailed = [](const std::string& message) {
        zp::log::Info("InterstitialAdFailedToLoad with message:" + message + " ");
    };
    events.videoRewarded = [] { WithHelper([](GoogleAdHelper& ads) { ads.OnVideoRewarded(); }); };
    events.videoClosed = [] { WithHelper([](GoogleAdHelper& ads) { ads.OnVideoClosed(); }); };
    events.videoLoaded = [] { zp::log::Info("Reward Video View Loaded."); };
    events.videoLoadFailed = [](const std::string& message) { zp::log::Info("Reward Video View Failed: " + message); };
    events.bannerLoaded = [] { zp::log::Info("Banner View Loaded."); };
    events.bannerLoadFailed = [](const std::string& message) { zp::log::Info("Banner View Failed: " + message); };
    return events;
}

void GoogleAdHelper::Register()
{
    if (registered_) {
        return;
    }
    registered_ = true;
    // Initialize precedes the loads because it hands over the listeners that hear their results.
    Network().Initialize(Ids().AdmobAppId, Events());
    Network().PauseAppWhileAdShown(true);
    RequestInterstitial();
    RequestRewardBasedVideo();
    Scenes::MySceneManager::SetBannerHandler(
        [](bool show) { WithHelper([show](GoogleAdHelper& ads) { show ? ads.ShowBannerAd() : ads.HideBannerAd(); }); });
}

void GoogleAdHelper::RequestInterstitial()
{
    Network().CreateInterstitial(Ids().AdmobInterstitialId);
    interstitial = true;
    Network().LoadInterstitial();
}

void GoogleAdHelper::RequestRewardBasedVideo()
{
    if (rewardBasedVideo) {
        return;
    }
    rewardBasedVideo = true;
    Network().LoadRewardedVideo(Ids().AdmobRewardVideoId);
}

void GoogleAdHelper::OnVideoRewarded()
{
    if (!video_on_screen_) {
        return;
    }
    zp::log::Info("播放视频广告");
    completed = true;
}

void GoogleAdHelper::OnVideoClosed()
{
    if (!video_on_screen_) {
        return;
    }
    video_on_screen_ = false;
    // The listeners change the game: they run at the end of the frame, not inside the network's event.
    DelayDo([this] { FinishVideo(); });
}

void GoogleAdHelper::FinishVideo()
{
    // The result is taken and cleared before any listener runs, so a video started by a listener
    // cannot inherit this one's reward.
    const bool rewarded = completed;
    completed = false;
    // A listener may ask for the next video, which replaces the listeners while they are being called.
    const std::vector<VideoCallback> listeners = OnCompleted;
    for (const VideoCallback& listener : listeners) {
        if (listener) {
            listener(rewarded);
        }
    }
    Network().LoadRewardedVideo(Ids().AdmobRewardVideoId);
}

bool GoogleAdHelper::ShowVideoAd(VideoCallback callback)
{
    if (!rewardBasedVideo) {
        return false;
    }
    // Cleared before the readiness check, so even a request that returns false drops the earlier
    // listeners.
    OnCompleted.clear();
    if (video_on_screen_ || !Network().IsRewardedVideoLoaded()) {
        return false;
    }
    if (callback) {
        OnCompleted.push_back(std::move(callback));
    }
    completed = false;
    // Set before the network call because a close may arrive inside it: HouseAdNetwork does so
    // when no tip break can be shown. OnVideoClosed would otherwise ignore that close. This method
    // still returns true then, and the callback hears false from FinishVideo.
    video_on_screen_ = true;
    Network().ShowRewardedVideo();
    return true;
}

void GoogleAdHelper::After(float seconds, std::function<void()> call)
{
    DelayDo(zp::WaitFor::Seconds(seconds), std::move(call));
}

bool GoogleAdHelper::IsVideoReady()
{
    if (!rewardBasedVideo) {
        zp::log::Info("没有视频广告");
        return false;
    }
    return !video_on_screen_ && Network().IsRewardedVideoLoaded();
}

void GoogleAdHelper::ShowBannerAd()
{
    if (!bannerView) {
        const zp::device::ScreenInfo screen = zp::device::GetScreenInfo();
        // The network takes the width in density-independent units: 1080 safe pixels at scale 2
        // give 540. Without a safe area the full screen width is used, and a scale of zero or less
        // counts as 1.
        const int pixels = screen.safeArea.width > 0 ? screen.safeArea.width : screen.width;
        const float scale = Network().DeviceScale() > 0 ? Network().DeviceScale() : 1.0F;
        Network().CreateBanner(Ids().AdmobBannerId, static_cast<float>(pixels) / scale);
        bannerView = true;
        Network().LoadBanner();
    }
    Network().ShowBanner();
}

void GoogleAdHelper::HideBannerAd()
{
    if (bannerView) {
        Network().HideBanner();
    }
}

bool GoogleAdHelper::ShowInterstitialAd()
{
    zp::log::Info("插页广告");
    if (interstitial && Network().IsInterstitialLoaded()) {
        Network().ShowInterstitial();
    } else {
        InterstitialFallback::Show();
    }
    return true;
}

}  // namespace GameFrame::Common
