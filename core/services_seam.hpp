// ServicesSeam: where start-up and the screens call advertising, analytics, reminder notifications and
// cross-promotion. Every call is skipped unless a hook is installed (DesktopServices installs the
// desktop's services), and without a hook no rewarded video is ever ready.
//
//   PendingServiceHooks          - one optional hook per call (empty: the call is skipped)
//   ServicesSeam::Install        - installs hooks (the services, when they exist; tests that count calls)
//   ServicesSeam::RegisterNotification     - the reminder channel, at the end of loading
//   ServicesSeam::SendLocationNotification - schedules the reminders (focus lost, pause, quit)
//   ServicesSeam::InitFireBase             - the analytics start
//   ServicesSeam::RegisterAds              - the ad network start
//   ServicesSeam::InitializeMoregames      - the cross-promotion start
//   ServicesSeam::IsRewardedVideoReady     - whether a rewarded video can be shown (false without a hook)
#pragma once

#include <functional>

namespace GameFrame::Common {

struct PendingServiceHooks {
    std::function<void()> registerNotification;
    std::function<void()> sendLocationNotification;
    std::function<void()> initFireBase;
    std::function<void()> registerAds;
    std::function<void()> initializeMoregames;
    std::function<bool()> rewardedVideoReady;
};

class ServicesSeam {
public:
    ServicesSeam() = delete;

    static void Install(PendingServiceHooks hooks);
    static void RegisterNotification();
    static void SendLocationNotification();
    static void InitFireBase();
    static void RegisterAds();
    static void InitializeMoregames();
    static bool IsRewardedVideoReady();
};

}  // namespace GameFrame::Common
