// Advertising: the interstitial's ration and stand-in, the rewarded video's one payment per close,
// and the banner over every shape of the screen stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/screen.hpp"
#include "services/ads/google_ad_helper.hpp"
#include "services/ads/interstitial_fallback.hpp"
#include "services/ads/show_ad_timer.hpp"
#include "tests/scenes/support/scene_fixture.hpp"
#include "tests/services/fake_ad_network.hpp"

namespace GameFrame::Common {
namespace {

using Scenes::testing::PlayScene;
using Scenes::testing::ScreenA;
using testing::FakeAdNetwork;

class AdsTest : public Scenes::testing::SceneFixture {
protected:
    AdsTest()
    {
        ShowAdTimer::Forget();
        ShowAdTimer::SetClock([this] { return now; });
        InterstitialFallback::Install([this] {
            ++fallbacks;
            return true;
        });
        GoogleAdHelper::UseNetwork(network);
    }
    ~AdsTest() override
    {
        ShowAdTimer::SetClock({});
        ShowAdTimer::Forget();
        InterstitialFallback::Install({});
        GoogleAdHelper::UseNetwork(nullptr);
    }

    static GoogleAdHelper& Ads() { return GoogleAdHelper::Instance(); }
    int Shown() const
    {
        int n = 0;
        for (const std::string& call : network->asked) {
            // Counts shows alone; the requests to load an interstitial are in the same list.
            n += call == "show interstitial" ? 1 : 0;
        }
        return n;
    }
    // One game start, `at` seconds after launch.
    void StartGameAt(double at)
    {
        // Set before the call, because the timer reads this value through its clock.
        now = at;
        ShowAdTimer::ShowInterstitialAd();
    }

    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
    double now = 1.0;
    int fallbacks = 0;
};

TEST_F(AdsTest, NoInterstitialAtTheFirstGameAfterLaunchAndThenOnePerThirtySeconds)
{
    Ads().Register();
    network->interstitialLoaded = true;
    StartGameAt(5.0);
    EXPECT_EQ(Shown(), 0) << "the first game only starts the clock";
    StartGameAt(34.9);
    EXPECT_EQ(Shown(), 0) << "29.9 s after the clock started";
    // 35.0 - 5.0 is exactly 30 s, so the limit is inclusive. The refused start at 34.9 must not
    // have moved the clock, or only 0.1 s would have passed.
    StartGameAt(35.0);
    EXPECT_EQ(Shown(), 1);
    StartGameAt(50.0);
    EXPECT_EQ(Shown(), 1) << "15 s after the last one";
    // Measured from the show at 35.0, not from the refused start at 50.0.
    StartGameAt(65.0);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(fallbacks, 0);
}

TEST_F(AdsTest, AnInterstitialNotLoadedYieldsTheStandInAndRestartsTheClock)
{
    Ads().Register();
    StartGameAt(2.0);
    StartGameAt(40.0);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(Shown(), 0);
    StartGameAt(60.0);
    EXPECT_EQ(fallbacks, 1) << "the clock restarted at 40 s";
    StartGameAt(70.0);
    EXPECT_EQ(fallbacks, 2);
}

TEST_F(AdsTest, WithoutRegistrationOrStandInTheInterstitialStillCountsAsShown)
{
    InterstitialFallback::Install({});
    EXPECT_FALSE(InterstitialFallback::Show());
    EXPECT_TRUE(Ads().ShowInterstitialAd()) << "no interstitial object: the stand-in, and true";
    StartGameAt(3.0);
    StartGameAt(33.0);
    EXPECT_EQ(ShowAdTimer::show_ad_timer, 33.0);
}

TEST_F(AdsTest, RegisteringInitialisesOnceAndLoadsOneOfEach)
{
    Ads().Register();
    Ads().Register();
    // The whole list is compared, so any request from the second Register would show up here.
    EXPECT_EQ(network->asked, (std::vector<std::string>{"init ", "interstitial ", "load interstitial", "load video "}));
    network->events.interstitialClosed();
    EXPECT_EQ(network->asked.back(), "load interstitial") << "a closed interstitial loads the next one";
}

TEST_F(AdsTest, AVideoPaysWhenRewardedBeforeItClosesAndOnlyAtTheEndOfTheFrame)
{
    Ads().Register();
    network->videoLoaded = true;
    std::vector<bool> heard;
    ASSERT_TRUE(Ads().ShowVideoAd([&](bool rewarded) { heard.push_back(rewarded); }));
    network->events.videoRewarded();
    network->events.videoClosed();
    EXPECT_TRUE(heard.empty()) << "the close is acted on at the end of the frame";
    Frame();
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The reward mark is cleared after paying, so it cannot carry over to a later video.
    EXPECT_FALSE(Ads().completed);
    EXPECT_EQ(network->asked.back(), "load video ") << "the next video loads";
    network->events.videoClosed();
    Frame();
    EXPECT_EQ(heard, std::vector<bool>{true}) << "a second close of the same video pays nothing";
}

TEST_F(AdsTest, ClosingEarlyGivesFalseAndASecondShowDropsTheFirstListener)
{
    Ads().Register();
    network->videoLoaded = true;
    std::vector<std::string> heard;
    ASSERT_TRUE(Ads().ShowVideoAd([&](bool r) { heard.push_back(std::string("first ") + (r ? "paid" : "unpaid")); }));
    // No reward was fired before this close, so the listener hears false.
    network->events.videoClosed();
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"first unpaid"});

    EXPECT_FALSE(Ads().ShowVideoAd([&](bool) { heard.push_back("never"); })) << "nothing loaded";
    // The first video was used up by showing it, so the fake has to be told of another before the
    // next show.
    network->videoLoaded = true;
    ASSERT_TRUE(Ads().ShowVideoAd([&](bool r) { heard.push_back(std::string("second ") + (r ? "paid" : "unpaid")); }));
    network->events.videoRewarded();
    network->events.videoClosed();
    Frame();
    // Comparing the whole list shows that neither the first listener nor the one from the refused
    // show hears the second close.
    EXPECT_EQ(heard, (std::vector<std::string>{"first unpaid", "second paid"}));
}

TEST_F(AdsTest, NoVideoIsReadyBeforeRegistrationNorWhileOneIsOnScreen)
{
    network->videoLoaded = true;
    EXPECT_FALSE(Ads().IsVideoReady());
    EXPECT_FALSE(Ads().ShowVideoAd());
    Ads().Register();
    EXPECT_TRUE(Ads().IsVideoReady());
    ASSERT_TRUE(Ads().ShowVideoAd());
    // With this set, only the video still on screen can be the reason for the two refusals below.
    network->videoLoaded = true;  // a network that reloads at once
    EXPECT_FALSE(Ads().IsVideoReady());
    EXPECT_FALSE(Ads().ShowVideoAd());
    network->events.videoRewarded();  // a reward before any video would pay nothing either
}

TEST_F(AdsTest, TheBannerFollowsTheStackOverEveryShape)
{
    zs::platform::device::SetScreenInfo({1080, 1920, {0, 60, 1000, 1800}});
    Ads().Register();
    Navigation<ScreenA>("Home");
    EXPECT_TRUE(network->banner.empty()) << "never made for the home screen";
    auto& play = Navigation<PlayScene>("Play");
    // The list is the history of shows (true) and hides (false), so it grows only when the banner
    // is told to change.
    EXPECT_EQ(network->banner, std::vector<bool>{true});
    // The width comes from the safe area's 1000 pixels, not the screen's 1080, at two pixels to a
    // unit.
    EXPECT_EQ(network->width, 500.0F) << "the safe width in density-independent units";
    Popup<ScreenA>("Dialog");
    EXPECT_EQ(network->banner, (std::vector<bool>{true, false}));
    Manager().Close();
    EXPECT_EQ(network->banner, (std::vector<bool>{true, false, true}));
    Manager().Close(&play);
    EXPECT_EQ(network->banner.size(), 3U) << "a close that leaves no game hides nothing";
    Navigation<ScreenA>("Home again");
    // The hide left out at the close above comes with this navigation instead.
    EXPECT_EQ(network->banner, (std::vector<bool>{true, false, true, false}));
    int made = 0;
    for (const std::string& call : network->asked) {
        // rfind with position 0 matches only at the start, so this counts the calls that begin
        // with "banner".
        made += call.rfind("banner", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(made, 1) << "made once, then only shown and hidden";
    // Screen info is global, so it is reset for later tests. The checks above are all EXPECTs,
    // which let the test reach this line even when one fails.
    zs::platform::device::SetScreenInfo({});
}

TEST_F(AdsTest, AGameOpenedOverHomeShowsTheBannerOnceHomeClosesBelowIt)
{
    Ads().Register();
    auto& home = Navigation<ScreenA>("Home");
    Popup<PlayScene>("Play");
    EXPECT_EQ(network->banner, std::vector<bool>{}) << "not made while home is below";
    // Home is closed from under the game, so the top screen stays the same and it is the change
    // below it that brings the banner.
    Manager().Close(&home);
    EXPECT_EQ(network->banner, std::vector<bool>{true});
}

}  // namespace
}  // namespace GameFrame::Common
