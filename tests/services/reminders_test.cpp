// Daily reminders: the month of reminders and their texts, each schedule replacing the one before,
// the schedule file, and posting what is due (by hand and by the watcher) with no desktop involved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "content/localization_helper.hpp"
#include "platform/random/random.hpp"
#include "services/notifications/desktop_reminders.hpp"
#include "services/notifications/notification_helper.hpp"

namespace GameFrame::Common {
namespace {

namespace chr = std::chrono;
namespace fs = std::filesystem;
using zs::platform::notify::DesktopNotice;

// Follows a reminder from NotificationHelper, which plans a month of them, through
// DesktopReminders, which keeps them in a JSON file and posts what is due, to a fake desktop that
// collects the notices. Today's date, the clock, the language files and the random seed are set by
// the tests, so times and texts can be predicted. NotificationHelper keeps its state for the whole
// process and schedules once until ResetForTest, which the tests use to act out a new run. Opening
// a second DesktopReminders on the same file acts out a later process.
class Notices final : public zs::platform::notify::DesktopNotifier {
public:
    zs::platform::Status Post(const DesktopNotice& notice) override
    {
        std::lock_guard lock(mutex);
        // Recorded before the refusal check, so a refused post still counts as an attempt.
        posted.push_back(notice);
        arrived.notify_all();
        if (refuse) {
            return zs::platform::Fail(zs::platform::Errc::Unavailable, "no service");
        }
        return {};
    }
    // Waits for `count` notices, at most a generous while; the count reached.
    std::size_t WaitFor(std::size_t count)
    {
        std::unique_lock lock(mutex);
        // The condition is tested before sleeping, so a notice that came before the call is not
        // missed. On a timeout the smaller count is returned and the test fails instead of
        // hanging.
        arrived.wait_for(lock, chr::seconds{10}, [&] { return posted.size() >= count; });
        return posted.size();
    }
    // Post may run on the watcher's thread while the test waits in WaitFor, so both take this
    // lock.
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<DesktopNotice> posted;
    bool refuse = false;
};

class EnglishTexts final : public LanguageFiles {
public:
    // English is the one language on offer, so the fixture's configured language must be English
    // too.
    bool Has(std::string_view name) const override { return name == "Localizations/English.json"; }
    std::optional<std::string> Read(std::string_view name) const override
    {
        if (!Has(name)) {
            return std::nullopt;
        }
        // Notification_1 is the text for an even draw and Notification_2 for an odd one.
        return R"({"Sudoku":"Sudoku","Notification_1":"Even day","Notification_2":"Odd day"})";
    }
};

// A local date without a time zone, so the expected times hold on a machine in any zone.
constexpr chr::local_days kChristmas{chr::year{2026} / 12 / 25};

class RemindersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("zs-reminders-" + std::to_string(::getpid()));
        // Cleared but not created: saving the schedule has to make the folder itself.
        fs::remove_all(folder);
        LocalizationHelper::Configure([] { return SystemLanguage::English; }, std::make_shared<EnglishTexts>());
        NotificationHelper::ResetForTest();
        NotificationHelper::UseToday([] { return kChristmas; });
    }
    void TearDown() override
    {
        NotificationHelper::UseService(nullptr);
        NotificationHelper::UseToday(nullptr);
        NotificationHelper::ResetForTest();
        LocalizationHelper::Configure(nullptr, nullptr);
        fs::remove_all(folder);
    }
    std::shared_ptr<DesktopReminders> Open(chr::local_seconds* now)
    {
        // The clock reads through the pointer each time, so a test moves time by assigning to now.
        // The variable must therefore outlive the reminders that use it.
        return std::make_shared<DesktopReminders>(folder / "reminders.json", notices, [now] { return *now; });
    }

    fs::path folder;
    std::shared_ptr<Notices> notices = std::make_shared<Notices>();
    chr::local_seconds now = kChristmas + chr::hours{12};
};

TEST_F(RemindersTest, ThirtyDailyRemindersAt1930FromTomorrowWithTheTextOfAnEvenOrOddDraw)
{
    auto reminders = Open(&now);
    NotificationHelper::UseService(reminders);
    zs::platform::SharedRandom().Seed(42);
    NotificationHelper::SendLocationNotification();
    ASSERT_TRUE(NotificationHelper::Had_Send);

    // Seeding again with 42 replays the draws made while scheduling. This works because each
    // reminder takes one Range(0, 10) draw, in day order; an additional draw from the shared
    // generator would shift the expected texts.
    zs::platform::SharedRandom().Seed(42);
    const auto list = reminders->Schedule().reminders;
    ASSERT_EQ(list.size(), 30u);
    // Day 1 is tomorrow, not today: 26 December at 19:30, and day 30 is 24 January 2027. The draw
    // below must stay at one per pass to keep step with the replay.
    for (int d = 1; d <= 30; ++d) {
        SCOPED_TRACE(d);
        const ScheduledNotification& n = list[static_cast<std::size_t>(d - 1)];
        EXPECT_EQ(n.fireTime, kChristmas + chr::days{d} + chr::hours{19} + chr::minutes{30});
        EXPECT_EQ(n.channel, "sudoku_game_notification");
        EXPECT_EQ(n.title, "Sudoku");
        EXPECT_EQ(n.text, zs::platform::SharedRandom().Range(0, 10) % 2 == 1 ? "Odd day" : "Even day");
        EXPECT_EQ(n.smallIcon, "sudoku_small");
        EXPECT_EQ(n.largeIcon, "sudoku_big");
    }
    EXPECT_EQ(FormatLocalTime(list.front().fireTime), "2026-12-26T19:30:00");
    EXPECT_EQ(FormatLocalTime(list.back().fireTime), "2027-01-24T19:30:00");
}

TEST_F(RemindersTest, ASecondBackgroundInOneRunSchedulesNothing)
{
    auto reminders = Open(&now);
    NotificationHelper::UseService(reminders);
    // Fills the schedule and uses up this run's one scheduling. Without a ResetForTest in between,
    // the second call must leave the emptied list alone.
    NotificationHelper::SendLocationNotification();
    reminders->ReplaceAll({});  // anything a second call scheduled would show here
    NotificationHelper::SendLocationNotification();
    EXPECT_TRUE(reminders->Schedule().reminders.empty());
}

TEST_F(RemindersTest, EachRunReplacesTheEarlierMonthSoNoDayGetsTwoReminders)
{
    NotificationHelper::UseService(Open(&now));
    NotificationHelper::SendLocationNotification();

    // The next day's run of the process finds the first month in the file and replaces it.
    NotificationHelper::ResetForTest();
    NotificationHelper::UseToday([] { return kChristmas + chr::days{1}; });
    // A new object on the same file, so the 30 entries it reports were read from disk.
    auto next = Open(&now);
    ASSERT_EQ(next->Schedule().reminders.size(), 30u);
    NotificationHelper::UseService(next);
    NotificationHelper::SendLocationNotification();

    // Read by a third object, so the check covers what was saved and not what next holds in
    // memory. Adding instead of replacing would give 60 entries here.
    const auto list = DesktopReminders(folder / "reminders.json", notices).Schedule().reminders;
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(FormatLocalTime(list.front().fireTime), "2026-12-27T19:30:00");
    EXPECT_EQ(FormatLocalTime(list.back().fireTime), "2027-01-25T19:30:00");
}

TEST_F(RemindersTest, TheLatestDueReminderIsPostedOnceAndOlderOnesAreDropped)
{
    auto reminders = Open(&now);
    NotificationHelper::UseService(reminders);
    NotificationHelper::SendLocationNotification();

    // One minute before the first reminder, so nothing is due yet.
    now = kChristmas + chr::days{1} + chr::hours{19} + chr::minutes{29};
    EXPECT_FALSE(reminders->PostDue());
    // Away for three days: one reminder, the latest, not three.
    now = kChristmas + chr::days{3} + chr::hours{20};
    EXPECT_TRUE(reminders->PostDue());
    EXPECT_FALSE(reminders->PostDue());
    ASSERT_EQ(notices->posted.size(), 1u);
    EXPECT_EQ(notices->posted[0].title, "Sudoku");
    EXPECT_EQ(notices->posted[0].icon, "com.zelto.sudoku");
    EXPECT_EQ(reminders->Schedule().reminders.size(), 27u);

    // Kept in the file: a later process (the systemd timer) does not post it again.
    DesktopReminders later(folder / "reminders.json", notices, [this] { return now; });
    EXPECT_FALSE(later.PostDue());
    EXPECT_EQ(later.Schedule().reminders.size(), 27u);
}

TEST_F(RemindersTest, ARefusingDesktopIsLoggedAndTheReminderIsNotRetried)
{
    auto reminders = Open(&now);
    // Due at 01:00 while the clock stands at 12:00, so PostDue tries it at once. The entry is
    // removed although the desktop refuses, which is why there is one attempt and an empty
    // schedule.
    reminders->ReplaceAll({{"c", "Sudoku", "text", kChristmas + chr::hours{1}, "", ""}});
    notices->refuse = true;
    EXPECT_FALSE(reminders->PostDue());
    EXPECT_TRUE(reminders->Schedule().reminders.empty());
    EXPECT_EQ(notices->posted.size(), 1u);
}

TEST_F(RemindersTest, TheWatcherPostsAReminderWhenItFallsDue)
{
    // The watcher reads the clock from its own thread, so each access to shared takes this lock.
    // Both variables are declared before reminders because its clock refers to them.
    std::mutex clock;
    chr::local_seconds shared = now;
    auto reminders = std::make_shared<DesktopReminders>(folder / "reminders.json", notices, [&] {
        std::lock_guard lock(clock);
        return shared;
    });
    // Started at noon with nothing scheduled, so the new list has to reach a watcher that is
    // already running.
    reminders->StartWatching();
    {
        std::lock_guard lock(clock);
        shared = kChristmas + chr::hours{19} + chr::minutes{30};
    }
    // The first entry is due exactly at the clock's time, so equal counts as due. The second, at
    // midnight, leaves the watcher something to wait for when it is stopped.
    reminders->ReplaceAll({{"c", "Sudoku", "due now", kChristmas + chr::hours{19} + chr::minutes{30}, "", ""},
                           {"c", "Sudoku", "tomorrow", kChristmas + chr::days{1}, "", ""}});
    ASSERT_EQ(notices->WaitFor(1), 1u);
    EXPECT_EQ(notices->posted[0].text, "due now");
    reminders.reset();  // stops the watcher while it sleeps until tomorrow
    EXPECT_EQ(notices->posted.size(), 1u);
}

// Reading reports no error: a file that can't be used gives an empty schedule, and a bad entry is
// skipped without losing the others. In the last case the bare number, month 13, the missing text,
// hour 25 and 30 February are dropped. The entry that stays has no icons, so those are optional.
TEST(ReminderScheduleTest, ADamagedFileKeepsOnlyTheEntriesThatReadWhole)
{
    const struct {
        const char* name;
        const char* text;
        std::size_t kept;
    } cases[] = {
        {"not json", "{\"reminders\":[", 0},
        {"not an object", "[1,2]", 0},
        {"no list", R"({"reminders":7})", 0},
        {"bad entries", R"({"reminders":[1,{"channel":"c","title":"t","text":"x","fire":"2026-13-01T19:30:00"},
            {"channel":"c","title":"t","fire":"2026-12-26T19:30:00"},
            {"channel":"c","title":"t","text":"x","fire":"2026-12-26T25:30:00"},
            {"channel":"c","title":"t","text":"x","fire":"2026-02-30T19:30:00"},
            {"channel":"c","title":"t","text":"x","fire":"2026-12-26T19:30:00"}]})",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReminderSchedule::FromJson(c.text).reminders.size(), c.kept);
    }
    // Round trip with text outside ASCII. Comparing the two JSON texts also covers the channel,
    // the title and the icons, which are not checked one by one.
    ReminderSchedule schedule;
    schedule.reminders.push_back({"c", "Sudoku", "Zeit für ein Rätsel", kChristmas + chr::hours{19}, "s", "b"});
    const ReminderSchedule again = ReminderSchedule::FromJson(schedule.ToJson());
    ASSERT_EQ(again.reminders.size(), 1u);
    EXPECT_EQ(again.reminders[0].text, "Zeit für ein Rätsel");
    EXPECT_EQ(again.reminders[0].fireTime, kChristmas + chr::hours{19});
    EXPECT_EQ(again.ToJson(), schedule.ToJson());
}

}  // namespace
}  // namespace GameFrame::Common
