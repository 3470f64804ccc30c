// DesktopReminders in a browser, which gives the game no thread to sleep in: what is due is posted
// when the game starts (DesktopServices calls PostDue then); nothing watches while it runs.
#include "services/notifications/desktop_reminders.hpp"

namespace GameFrame::Common {

DesktopReminders::~DesktopReminders() = default;

void DesktopReminders::StartWatching() {}

void DesktopReminders::Watch() {}

}  // namespace GameFrame::Common
