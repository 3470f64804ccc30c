// The interstitial's stand-in: what shows when no interstitial ad is ready. The cross-promotion card
// installs itself here; until something is installed, nothing shows.
//
//   InterstitialFallback::Install - the stand-in (empty: none); it returns true when it showed something
//   InterstitialFallback::Show    - runs the stand-in; false when none is installed or it showed nothing
#pragma once

#include <functional>

namespace GameFrame::Common {

class InterstitialFallback {
public:
    InterstitialFallback() = delete;

    static void Install(std::function<bool()> show);
    static bool Show();
};

}  // namespace GameFrame::Common
