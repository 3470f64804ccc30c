// An ad network that tests drive by hand: what is loaded, which events fire, and what was asked of it.
#pragma once

#include <string>
#include <vector>

#include "services/ads/ad_network.hpp"

namespace GameFrame::Common::testing {

// Stands in for an ad network without loading or showing anything: requests are appended to asked
// in call order, and loaded states are plain flags a test sets. Initialize keeps the callbacks, so
// a test plays the network's part by calling them through events. Load calls do not change the
// flags.
class FakeAdNetwork final : public AdNetwork {
public:
    void Initialize(std::string_view appId, AdNetworkEvents e) override
    {
        events = std::move(e);
        asked.push_back("init " + std::string(appId));
    }
    void PauseAppWhileAdShown(bool) override {}
    void CreateInterstitial(std::string_view unit) override { asked.push_back("interstitial " + std::string(unit)); }
    void LoadInterstitial() override { asked.push_back("load interstitial"); }
    bool IsInterstitialLoaded() const override { return interstitialLoaded; }
    void ShowInterstitial() override { asked.push_back("show interstitial"); }
    void LoadRewardedVideo(std::string_view unit) override { asked.push_back("load video " + std::string(unit)); }
    bool IsRewardedVideoLoaded() const override { return videoLoaded; }
    void ShowRewardedVideo() override
    {
        asked.push_back("show video");
        // A shown video is used up, so a test must set the flag again before the next one.
        // ShowInterstitial leaves its own flag alone.
        videoLoaded = false;
    }
    void CreateBanner(std::string_view unit, float w) override
    {
        asked.push_back("banner " + std::string(unit));
        width = w;
    }
    void LoadBanner() override { asked.push_back("load banner"); }
    // Kept apart from asked, as a history of visibility: true for a show, false for a hide.
    void ShowBanner() override { banner.push_back(true); }
    void HideBanner() override { banner.push_back(false); }
    float DeviceScale() const override { return scale; }

    AdNetworkEvents events;
    std::vector<std::string> asked;
    std::vector<bool> banner;
    bool interstitialLoaded = false;
    bool videoLoaded = false;
    float scale = 2.0F;
    float width = 0;
};

}  // namespace GameFrame::Common::testing
