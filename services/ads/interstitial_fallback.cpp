// InterstitialFallback: one replaceable stand-in for the whole process.
#include "services/ads/interstitial_fallback.hpp"

#include <utility>

namespace GameFrame::Common {
namespace {

std::function<bool()>& StandIn()
{
    static std::function<bool()> show;
    return show;
}

}  // namespace

void InterstitialFallback::Install(std::function<bool()> show) { StandIn() = std::move(show); }

bool InterstitialFallback::Show() { return StandIn() ? StandIn()() : false; }

}  // namespace GameFrame::Common
