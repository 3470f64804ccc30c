// Notices in a browser: the Notifications API once the player allowed it, else the log.
#include "platform/notify/desktop_notifier.hpp"

#include "platform/log.hpp"
#include "platform/web/browser_calls.hpp"

namespace zs::platform::notify {
namespace {

// Offers each notice to the page and writes it to the log when the run is headless or the page did
// not show it. OpenDesktopNotifier creates the notifier and ignores its first argument. Post
// returns success on every path, so its status does not tell whether the player saw the notice.
class BrowserNotifier final : public DesktopNotifier {
public:
    explicit BrowserNotifier(bool headless) : headless_(headless) {}

    Status Post(const DesktopNotice& notice) override
    {
        if (!headless_) {
            switch (zs_notify(notice.title.c_str(), notice.text.c_str())) {
            // Only 0 returns here; other answers reach the log line below.
            case 0: return {};
            case 1: log::Info("notifications are not allowed; the notice goes to the log"); break;
            default: log::Info("this browser shows no notifications; the notice goes to the log"); break;
            }
        }
        log::Info("notice: " + notice.title + ": " + notice.text);
        return {};
    }

private:
    bool headless_;
};

}  // namespace

bool SessionBusReachable() { return false; }

std::unique_ptr<DesktopNotifier> OpenDesktopNotifier(std::string_view, bool headless)
{
    return std::make_unique<BrowserNotifier>(headless);
}

}  // namespace zs::platform::notify
