// ShowAdTimer: rations the interstitials to one per 30 seconds on the real-time clock, and none at the
// first game after launch (that game only starts the clock).
//
//   ShowAdTimer::kInterval        - the least time between two interstitials (30 s)
//   ShowAdTimer::SetClock         - the real-time clock in seconds since start-up (empty: the game
//                                   World's unscaled time); tests install their own
//   ShowAdTimer::NeedShow         - false and starts the clock when it was not set; else whether 30 s passed
//   ShowAdTimer::ResetShowAdTimer - the clock's start := now
//   ShowAdTimer::ShowInterstitialAd - when due, shows the interstitial (or its stand-in) and restarts the clock
//   ShowAdTimer::Forget           - back to "not set", as at launch
//   ShowAdTimer::show_ad_timer    - the start, in seconds since start-up; 0 is "not set"; never stored
#pragma once

#include <functional>

namespace GameFrame::Common {

class ShowAdTimer {
public:
    static constexpr double kInterval = 30.0;

    ShowAdTimer() = delete;

    static void SetClock(std::function<double()> clock);
    static bool NeedShow();
    static void ResetShowAdTimer();
    static void ShowInterstitialAd();
    static void Forget() { show_ad_timer = 0; }

    static inline double show_ad_timer = 0;
};

}  // namespace GameFrame::Common
