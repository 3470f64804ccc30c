// AdNetwork: the operations the game needs of an ad network, so that a phone build can plug its SDK
// in and the desktop serves its own network (house_ad_network.hpp) or none (NoAdNetwork).
//
//   AdNetworkEvents     - what the network reports; every event may arrive at any later point of the
//                         main thread, never from inside the call that caused it
//   AdNetwork           - the operations, one group per ad kind:
//     Initialize               - start with the application id and the event listeners
//     PauseAppWhileAdShown     - ask for the app to be paused while an ad covers it (a no-op where unneeded)
//     CreateInterstitial / LoadInterstitial / IsInterstitialLoaded / ShowInterstitial
//     LoadRewardedVideo / IsRewardedVideoLoaded / ShowRewardedVideo
//     CreateBanner / LoadBanner / ShowBanner / HideBanner - an anchored banner at the bottom of the screen
//     DeviceScale              - physical pixels per density-independent unit
//   NoAdNetwork         - never loads anything, so every caller's "no ad ready" path runs
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace GameFrame::Common {

struct AdNetworkEvents {
    std::function<void()> interstitialClosed;
    std::function<void(const std::string& message)> interstitialLoadFailed;
    std::function<void()> videoRewarded;
    std::function<void()> videoClosed;
    std::function<void()> videoLoaded;
    std::function<void(const std::string& message)> videoLoadFailed;
    std::function<void()> bannerLoaded;
    std::function<void(const std::string& message)> bannerLoadFailed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(std::string_view appId, AdNetworkEvents events) = 0;
    virtual void PauseAppWhileAdShown(bool pause) = 0;

    virtual void CreateInterstitial(std::string_view unitId) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedVideo(std::string_view unitId) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void CreateBanner(std::string_view unitId, float width) = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual float DeviceScale() const = 0;
};

class NoAdNetwork final : public AdNetwork {
public:
    void Initialize(std::string_view, AdNetworkEvents) override {}
    void PauseAppWhileAdShown(bool) override {}
    void CreateInterstitial(std::string_view) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedVideo(std::string_view) override {}
    bool IsRewardedVideoLoaded() const override { return false; }
    void ShowRewardedVideo() override {}
    void CreateBanner(std::string_view, float) override {}
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    float DeviceScale() const override { return 1.0F; }
};

}  // namespace GameFrame::Common
