// The second chance's video: the advertising service's rewarded video, unless a test installs its own.
#include "play/ends/second_chance.hpp"

#include "core/services_seam.hpp"
#include "services/ads/google_ad_helper.hpp"

namespace Zelto::Sudoku {

namespace {

VideoShower& Shower()
{
    static VideoShower shower;
    return shower;
}

}  // namespace

void SetSecondChanceVideo(VideoShower shower) { Shower() = std::move(shower); }

bool SecondChanceVideoReady() { return GameFrame::Common::ServicesSeam::IsRewardedVideoReady(); }

bool ShowSecondChanceVideo(VideoClosed closed)
{
    if (!SecondChanceVideoReady()) {
        return false;
    }
    if (Shower()) {
        return Shower()(std::move(closed));
    }
    return GameFrame::Common::GoogleAdHelper::Instance().ShowVideoAd(std::move(closed));
}

}  // namespace Zelto::Sudoku
