// HouseAdNetwork: loads answered after a short time, the banner and the tip break handed to the game's views.
#include "services/ads/house_ad_network.hpp"

#include <utility>

namespace GameFrame::Common {

// Plays the part of an ad network by answering loads through a scheduler and passing the banner
// and the rewarded video to the game's views. Initialize has to come before the loads, since the
// listeners it stores receive the answers. Each delayed answer holds a weak reference to
// generation_, which expires with the network, so a late one never touches a destroyed object.
HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings, std::shared_ptr<HouseAdViews> views, AdScheduler scheduler)
    : settings_(settings), views_(std::move(views)), scheduler_(std::move(scheduler))
{}

void HouseAdNetwork::Initialize(std::string_view, AdNetworkEvents events) { events_ = std::move(events); }

void HouseAdNetwork::AnswerLoad(std::function<void()> done, std::function<void(const std::string&)> failed)
{
    if (!scheduler_) {
        return;  // nothing to answer with: the load never ends, as with a network out of reach
    }
    const bool fail = settings_.failLoads;
    const std::weak_ptr<int> alive = generation_;
    scheduler_(settings_.loadSeconds, [alive, fail, done = std::move(done), failed = std::move(failed)] {
        if (alive.expired()) {
            return;  // the network was replaced meanwhile
        }
        if (fail) {
            if (failed) {
                failed(kLoadFailed);
            }
        } else if (done) {
            done();
        }
    });
}

// Both outcomes end in interstitialLoadFailed and differ in the message: kNoInterstitials after a
// normal load, kLoadFailed when loads are set to fail.
void HouseAdNetwork::LoadInterstitial()
{
    AnswerLoad(
        [this] {
            if (events_.interstitialLoadFailed) {
                events_.interstitialLoadFailed(kNoInterstitials);
            }
        },
        events_.interstitialLoadFailed);
}

void HouseAdNetwork::LoadRewardedVideo(std::string_view)
{
    // One video is held at a time, so a request during a load or with a video ready is dropped and
    // gets no event of its own.
    if (video_loaded_ || video_loading_) {
        return;
    }
    video_loading_ = true;
    AnswerLoad(
        [this] {
            video_loading_ = false;
            video_loaded_ = true;
            if (events_.videoLoaded) {
                events_.videoLoaded();
            }
        },
        [this](const std::string& message) {
            video_loading_ = false;
            if (events_.videoLoadFailed) {
                events_.videoLoadFailed(message);
            }
        });
}

void HouseAdNetwork::ShowRewardedVideo()
{
    if (!video_loaded_ || views_ == nullptr) {
        return;
    }
    // The video is spent before it is shown, so the load requested after its close is not dropped
    // as a duplicate.
    video_loaded_ = false;
    const std::weak_ptr<int> alive = generation_;
    auto rewarded = [this, alive] {
        if (!alive.expired() && events_.videoRewarded) {
            events_.videoRewarded();
        }
    };
    auto closed = [this, alive] {
        if (!alive.expired() && events_.videoClosed) {
            events_.videoClosed();
        }
    };
    // `closed` is passed as a copy because it is still needed here when the views return false.
    if (!views_->ShowTipBreak(std::move(rewarded), closed)) {
        closed();  // nothing could be drawn: the "video" closes at once, unpaid
    }
}

void HouseAdNetwork::LoadBanner()
{
    AnswerLoad(
        [this] {
            banner_loaded_ = true;
            if (events_.bannerLoaded) {
                events_.bannerLoaded();
            }
            ApplyBanner();
        },
        events_.bannerLoadFailed);
}

void HouseAdNetwork::ShowBanner()
{
    banner_wanted_ = true;
    ApplyBanner();
}

void HouseAdNetwork::HideBanner()
{
    banner_wanted_ = false;
    ApplyBanner();
}

// The banner shows only when it is both wanted and loaded, so the two may come in either order.
// ShowBanner during the 0.5 s load passes false, then the finished load passes true; a HideBanner
// in between keeps it hidden.
void HouseAdNetwork::ApplyBanner()
{
    if (views_ != nullptr) {
        views_->SetBannerShown(banner_wanted_ && banner_loaded_);
    }
}

}  // namespace GameFrame::Common
