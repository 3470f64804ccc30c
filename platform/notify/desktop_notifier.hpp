// Posting a notification on the desktop at once, through the freedesktop notification service.
//
//   DesktopNotice          - title, text, icon (a theme name or a file; empty: none)
//   DesktopNotifier        - Post: shows the notice now, or says why it could not
//   SessionBusReachable    - whether a D-Bus session bus can be found from this environment
//   OpenDesktopNotifier    - libnotify when a session bus is reachable; otherwise a notifier that
//                            writes the notice to the log (headless, CI, a bare console)
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/result.hpp"

namespace zs::platform::notify {

struct DesktopNotice {
    std::string title;
    std::string text;
    std::string icon;
};

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual Status Post(const DesktopNotice& notice) = 0;
};

bool SessionBusReachable();

std::unique_ptr<DesktopNotifier> OpenDesktopNotifier(std::string_view appName, bool headless);

}  // namespace zs::platform::notify
