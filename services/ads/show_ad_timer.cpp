// ShowAdTimer: the interstitial's 30-second ration.
#include "services/ads/show_ad_timer.hpp"

#include <string>
#include <utility>

#include "core/game_world.hpp"
#include "platform/log.hpp"
#include "services/ads/google_ad_helper.hpp"

namespace GameFrame::Common {
namespace {

// Spaces interstitials by comparing the current time with the start kept in show_ad_timer.
// NeedShow decides and may itself start the clock; ShowInterstitialAd acts on the answer. Time
// comes from the installed clock, else from the game world, else it is 0.
std::function<double()>& Clock()
{
    static std::function<double()> clock;
    return clock;
}

double Now()
{
    if (Clock()) {
        return Clock()();
    }
    return Base::GameWorld::IsSet() ? Base::GameWorld::Get().Time().unscaledTime : 0.0;
}

}  // namespace

void ShowAdTimer::SetClock(std::function<double()> clock) { Clock() = std::move(clock); }

bool ShowAdTimer::NeedShow()
{
    if (show_ad_timer == 0) {
        ResetShowAdTimer();
        return false;
    }
    // With the start at 12 s, a call at 41 s gives 29 and false; at 42 s it gives 30 and true.
    return Now() - show_ad_timer >= kInterval;
}

void ShowAdTimer::ResetShowAdTimer() { show_ad_timer = Now(); }

void ShowAdTimer::ShowInterstitialAd()
{
    const bool due = NeedShow();
    zs::platform::log::Info(std::string("展示插页广告: ") + (due ? "True" : "False"));
    // The clock restarts only if something was shown, so a failed attempt stays due and the next
    // call tries again.
    if (due && GoogleAdHelper::Instance().ShowInterstitialAd()) {
        ResetShowAdTimer();
    }
}

}  // namespace GameFrame::Common
