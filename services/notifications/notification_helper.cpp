// NotificationHelper: the channel and the month of reminders, each schedule replacing the one before.
#include "services/notifications/notification_helper.hpp"

#include <ctime>
#include <string>

#include "content/localization_helper.hpp"
#include "platform/device/app_info.hpp"
#include "platform/log.hpp"
#include "platform/random/random.hpp"

namespace GameFrame::Common {

namespace chr = std::chrono;
namespace zp = zs::platform;

// Keeps a month of daily reminders ahead of the player. The service and the source of today's date
// sit in function-local statics that the Use functions replace, and every other call reads them
// afresh. A service must therefore be plugged in before registering or sending, since both return
// quietly without one. Sending works once per run, guarded by this flag, and hands the service a
// whole month in one call.
bool NotificationHelper::Had_Send = false;

namespace {

std::shared_ptr<NotificationService>& Service()
{
    static std::shared_ptr<NotificationService> service;
    return service;
}

NotificationHelper::Today& TodaySource()
{
    static NotificationHelper::Today today = &LocalToday;
    return today;
}

}  // namespace

chr::local_days LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so 26 December 2026 arrives as 126, 11,
    // 26.
    return chr::local_days{chr::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
}

void NotificationHelper::UseService(std::shared_ptr<NotificationService> service) { Service() = std::move(service); }
// An empty function restores the real local date, so the source can be called without a null
// check.
void NotificationHelper::UseToday(Today today) { TodaySource() = today ? std::move(today) : Today(&LocalToday); }
void NotificationHelper::ResetForTest() { Had_Send = false; }

void NotificationHelper::RegisterNotification()
{
    if (Service() == nullptr) {
        return;
    }
    Service()->RegisterChannel({std::string(SolitaireID), std::string(zp::device::kProductName),
                                "sudoku generic notifications.", kImportanceHigh});
}

void NotificationHelper::SendLocationNotification()
{
    if (Had_Send) {
        return;
    }
    Had_Send = true;
    zp::log::Info("注册推送");
    if (Service() == nullptr) {
        return;
    }
    const std::string title = LocalizationHelper::Text("Sudoku");
    const std::string first = LocalizationHelper::Text("Notification_1");
    const std::string second = LocalizationHelper::Text("Notification_2");
    const chr::local_days today = TodaySource()();
    std::vector<ScheduledNotification> month;
    // Counting from 1 leaves today without a reminder: sent on 26 December, the first fires on 27
    // December and the last on 25 January.
    for (int d = 1; d <= kDays; ++d) {
        const bool odd = zp::SharedRandom().Range(0, 10) % 2 == 1;
        month.push_back({std::string(SolitaireID), title, odd ? second : first,
                         today + chr::days{d} + chr::hours{19} + chr::minutes{30}, "sudoku_small", "sudoku_big"});
    }
    // A player who opens the game every day must still get one reminder a day, not one per run.
    Service()->ReplaceAll(std::move(month));
}

}  // namespace GameFrame::Common
