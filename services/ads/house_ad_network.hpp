// HouseAdNetwork: our own ad network for the desktop. It advertises nothing foreign: the banner invites
// to today's daily challenge, there is never an interstitial (so the stand-in takes its place), and the
// rewarded video is a short "tip break" that explains a solving technique. The game draws both.
//
//   HouseAdSettings - how long a load takes (seconds of game time) and whether every load fails (tests)
//   HouseAdViews    - what the game shows for the network:
//     SetBannerShown  - the banner on (true) or off
//     ShowTipBreak    - starts a tip break; `rewarded` runs when it has been watched to its end and
//                       `closed` once when it goes away; false when none could be shown
//   AdScheduler     - runs a call after so many seconds (the network answers loads through it)
//   HouseAdNetwork  - the AdNetwork over those views
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ads/ad_network.hpp"

namespace GameFrame::Common {

struct HouseAdSettings {
    float loadSeconds = 0.5F;
    bool failLoads = false;
};

class HouseAdViews {
public:
    virtual ~HouseAdViews() = default;
    virtual void SetBannerShown(bool shown) = 0;
    virtual bool ShowTipBreak(std::function<void()> rewarded, std::function<void()> closed) = 0;
};

using AdScheduler = std::function<void(float seconds, std::function<void()> call)>;

class HouseAdNetwork final : public AdNetwork {
public:
    HouseAdNetwork(HouseAdSettings settings, std::shared_ptr<HouseAdViews> views, AdScheduler scheduler);

    void Initialize(std::string_view appId, AdNetworkEvents events) override;
    void PauseAppWhileAdShown(bool) override {}

    void CreateInterstitial(std::string_view) override {}
    void LoadInterstitial() override;
    bool IsInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override {}

    void LoadRewardedVideo(std::string_view unitId) override;
    bool IsRewardedVideoLoaded() const override { return video_loaded_; }
    void ShowRewardedVideo() override;

    void CreateBanner(std::string_view, float) override {}
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

    float DeviceScale() const override { return 1.0F; }

    static constexpr const char* kNoInterstitials = "the house network has no interstitials";
    static constexpr const char* kLoadFailed = "the house network was told to fail";

private:
    // Answers a load after the load time: `done` on success, else `failed` with kLoadFailed.
    void AnswerLoad(std::function<void()> done, std::function<void(const std::string&)> failed);
    void ApplyBanner();

    HouseAdSettings settings_;
    std::shared_ptr<HouseAdViews> views_;
    AdScheduler scheduler_;
    AdNetworkEvents events_;
    bool video_loading_ = false;
    bool video_loaded_ = false;
    bool banner_loaded_ = false;
    bool banner_wanted_ = false;
    // Each load is answered only while it is still the latest of its kind.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace GameFrame::Common
