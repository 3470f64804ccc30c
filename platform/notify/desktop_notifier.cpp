// DesktopNotifier on libnotify, and the log stand-in where no notification service can be reached.
#include "platform/notify/desktop_notifier.hpp"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <libnotify/notify.h>

#include "platform/log.hpp"

namespace zs::platform::notify {
namespace {

// Turns a notice into a desktop popup through libnotify, or into a log line where that cannot
// work. The opener picks one of the two once, from the headless flag and a look for a session bus,
// and callers then see just the Post interface. The libnotify path starts the library on the first
// Post and shuts it down in its destructor. One mutex covers both that start and the posting.
class LogNotifier final : public DesktopNotifier {
public:
    Status Post(const DesktopNotice& notice) override
    {
        log::Info("reminder (no desktop notification service): " + notice.title + ": " + notice.text);
        return {};
    }
};

class LibnotifyNotifier final : public DesktopNotifier {
public:
    explicit LibnotifyNotifier(std::string appName) : appName_(std::move(appName)) {}
    ~LibnotifyNotifier() override
    {
        // Pairs the shutdown with a successful notify_init; a notifier that never posted has
        // nothing to undo.
        if (started_) {
            notify_uninit();
        }
    }
    LibnotifyNotifier(const LibnotifyNotifier&) = delete;
    LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

    Status Post(const DesktopNotice& notice) override
    {
        // Posts may come from the reminder watcher's thread; libnotify keeps global state.
        std::lock_guard lock(mutex_);
        // A failed start leaves started_ false, so the next Post tries again.
        if (!started_ && !(started_ = notify_init(appName_.c_str()))) {
            return Fail(Errc::Unavailable, "the desktop notification service cannot be started");
        }
        NotifyNotification* shown = notify_notification_new(notice.title.c_str(), notice.text.c_str(),
                                                            notice.icon.empty() ? nullptr : notice.icon.c_str());
        GError* error = nullptr;
        const bool ok = notify_notification_show(shown, &error);
        // The message is copied here because g_error_free below releases it.
        std::string why = error != nullptr && error->message != nullptr ? error->message : "no answer";
        if (error != nullptr) {
            g_error_free(error);
        }
        g_object_unref(G_OBJECT(shown));
        if (!ok) {
            return Fail(Errc::Unavailable, "the desktop notification service refused the reminder: " + why);
        }
        return {};
    }

private:
    std::string appName_;
    std::mutex mutex_;
    bool started_ = false;
};

}  // namespace

bool SessionBusReachable()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An empty variable counts as unset. The address is not tried out, so posting can still fail
    // later.
    if (address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // With the error_code overload a failed lookup counts as no bus instead of throwing.
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

std::unique_ptr<DesktopNotifier> OpenDesktopNotifier(std::string_view appName, bool headless)
{
    if (headless || !SessionBusReachable()) {
        return std::make_unique<LogNotifier>();
    }
    return std::make_unique<LibnotifyNotifier>(std::string(appName));
}

}  // namespace zs::platform::notify
