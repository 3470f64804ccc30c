// Analytics: the local event file (lines, bound, a failing disk) and the funnel's names and conditions.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/log.hpp"
#include "records/root/game_data.hpp"
#include "services/analytics/analy_helper.hpp"
#include "services/analytics/local_analytics.hpp"
#include "tests/services/recording_analytics.hpp"

namespace GameFrame::Common {
namespace {

namespace fs = std::filesystem;
using testing::RecordingAnalytics;
using Zelto::Sudoku::GameData;
using Zelto::Sudoku::SudoDifficulty;

// Checks two layers of event reporting: the writer that appends JSON lines to a file on disk, and
// the helper that turns game moments into event names. The writer tests run on a real temporary
// folder with a fixed time, and read the result back from disk. The helper tests put an in-memory
// recorder behind a process-wide singleton and compare the names that reach it. Game data and the
// log sink are shared by the whole process too, so fixtures and tests set the state they need
// before sending anything.
std::vector<std::string> Lines(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Collects error-level log texts for as long as it lives; other levels are dropped. The sink holds
// a pointer to this object, so the object must stay where it was built, and the destructor
// detaches the sink before `errors` goes away.
class LogCapture {
public:
    LogCapture()
    {
        zs::platform::log::SetSink([this](zs::platform::log::Level level, std::string_view text) {
            if (level == zs::platform::log::Level::Error) {
                errors.emplace_back(text);
            }
        });
    }
    ~LogCapture() { zs::platform::log::SetSink(nullptr); }
    std::vector<std::string> errors;
};

class LocalAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's files.
        // Tests within one process share the name, hence the removal before and after each.
        folder = fs::temp_directory_path() / ("zs-analytics-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A fixed clock handed to the writer: 25 December 2026, 19:30 UTC, which must appear in a line
    // as 2026-12-25T19:30:00Z.
    static std::chrono::system_clock::time_point Christmas()
    {
        return std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} + std::chrono::hours{19} +
               std::chrono::minutes{30};
    }
    fs::path folder;
};

TEST_F(LocalAnalyticsTest, WritesOneJsonLinePerEventWithItsUtcTimeOnlyWhileCollecting)
{
    // SetUp does not create "events", so the writer has to make the missing folder itself.
    LocalAnalytics analytics(folder / "events" / "analytics.jsonl", LocalAnalytics::kDefaultMaxBytes, &Christmas);
    analytics.LogEvent("before_collection");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("playerfirststart");
    analytics.LogEvent("gamemodle_easy_count");

    const auto lines = Lines(analytics.Path());
    // Three events were sent, but the one before collection was enabled leaves no line. The
    // assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"time":"2026-12-25T19:30:00Z","event":"playerfirststart"})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "gamemodle_easy_count");
}

TEST_F(LocalAnalyticsTest, RotatesBeforeTheFileOutgrowsItsBoundAndKeepsOneOlderFile)
{
    // A line here takes about 50 bytes, so 400 bytes hold about eight. Sixty events come to some
    // 3000 bytes, which forces several rotations and makes the older file be replaced more than
    // once.
    const std::uintmax_t bound = 400;
    LocalAnalytics analytics(folder / "analytics.jsonl", bound, &Christmas);
    analytics.SetCollectionEnabled(true);
    for (int k = 0; k < 60; ++k) {
        analytics.LogEvent("event_" + std::to_string(k));
        // Checked after each event, since a bound exceeded just before a rotation would no longer
        // show at the end. file_size throws if the file is missing, so the current file must also
        // exist after each write.
        ASSERT_LE(fs::file_size(analytics.Path()), bound);
    }
    ASSERT_TRUE(fs::exists(analytics.RotatedPath()));
    EXPECT_LE(fs::file_size(analytics.RotatedPath()), bound);
    EXPECT_EQ(nlohmann::json::parse(Lines(analytics.Path()).back())["event"], "event_59");
    // Nothing but the current and the one older file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 2);
}

TEST_F(LocalAnalyticsTest, AFailingWriteIsLoggedOnceAndNeverStopsTheGame)
{
    // A regular file where the folder should be: nothing can be written below it.
    std::ofstream(folder / "blocked") << "x";
    LocalAnalytics analytics(folder / "blocked" / "analytics.jsonl", LocalAnalytics::kDefaultMaxBytes, &Christmas);
    analytics.SetCollectionEnabled(true);
    // Installed before the first event, so that it sees the first failure. Two events then fail,
    // and one error is expected.
    LogCapture log;
    analytics.LogEvent("playerfirststart");
    analytics.LogEvent("level_1countfail");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("analytics"), std::string::npos);
}

class AnalyHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameData::Instance() = GameData{};
        // The helper sends funnel events only for a new player; without this the recorder would
        // stay empty.
        GameData::Instance().NewPlayer = true;
        // The recorder has to be in place before InitFireBase, which decides from the current
        // service whether events go out.
        AnalyHelper::Instance().UseService(recorder);
        AnalyHelper::Instance().InitFireBase();
    }
    void TearDown() override
    {
        AnalyHelper::Instance().UseService(nullptr);
        GameData::Instance() = GameData{};
    }
    // The test framework builds a new fixture for each test, so no recorded events carry over.
    std::shared_ptr<RecordingAnalytics> recorder = std::make_shared<RecordingAnalytics>();
};

TEST_F(AnalyHelperTest, EveryDifficultyHasItsModeAndWinEventAndOthersSendNothing)
{
    struct Row {
        SudoDifficulty difficulty;
        const char* mode;
    };
    const Row rows[] = {{SudoDifficulty::Infant, "fast"},         {SudoDifficulty::Easy, "easy"},
                        {SudoDifficulty::Challenge, "challenge"}, {SudoDifficulty::Normal, "medium"},
                        {SudoDifficulty::Hard, "difficult"},      {SudoDifficulty::Special, "expert"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // The comparison below is on the whole list, so the previous row's events must go first.
        // For Normal it expects exactly gamemodle_medium_count, then gamemodle_medium_countwin.
        recorder->events.clear();
        AnalyHelper::Instance().GameMode(row.difficulty);
        AnalyHelper::Instance().GameModeSuccess(row.difficulty);
        const std::string mode = std::string("gamemodle_") + row.mode;
        EXPECT_EQ(recorder->events, (std::vector<std::string>{mode + "_count", mode + "_countwin"}));
    }
    recorder->events.clear();
    // Values outside the table must produce no name at all, not a fallback one.
    AnalyHelper::Instance().GameMode(static_cast<SudoDifficulty>(47));
    AnalyHelper::Instance().GameModeSuccess(static_cast<SudoDifficulty>(0));
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(AnalyHelperTest, AWinNamesThePlayCountUpToTenAndNoneAfter)
{
    GameData::Instance().PlayCount = 3;
    AnalyHelper::Instance().LevelSuccess();
    // Ten is the last count with an event of its own: 3 gives level_3countwin, 10 gives
    // level_10countwin, 11 gives nothing.
    GameData::Instance().PlayCount = 10;
    AnalyHelper::Instance().LevelSuccess();
    GameData::Instance().PlayCount = 11;
    AnalyHelper::Instance().LevelSuccess();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"level_3countwin", "level_10countwin"}));
}

TEST_F(AnalyHelperTest, APlayerWhoseRecordPredatesTheFunnelSendsNothing)
{
    GameData::Instance().NewPlayer = false;
    // A count of 1 lies in the range that names a win, so the silence of LevelSuccess can only
    // come from NewPlayer being false.
    GameData::Instance().PlayCount = 1;
    AnalyHelper& analytics = AnalyHelper::Instance();
    analytics.StartPlay();
    analytics.Level_1_Fail();
    analytics.LevelSuccess();
    analytics.GameMode(SudoDifficulty::Easy);
    analytics.GameModeSuccess(SudoDifficulty::Easy);
    EXPECT_TRUE(recorder->events.empty());
}

// Stands outside the fixture, whose SetUp would already have started the helper with a working
// service. NewPlayer is set so that the events are dropped for the service's sake and not the
// player's.
TEST(AnalyHelperStart, AnUnavailableServiceIsLoggedAndEveryEventIsDropped)
{
    GameData::Instance() = GameData{};
    GameData::Instance().NewPlayer = true;
    // The 2 is the status this recorder reports at the start; it comes back at the end of the
    // logged error.
    auto unavailable = std::make_shared<RecordingAnalytics>(2);
    AnalyHelper& analytics = AnalyHelper::Instance();
    analytics.UseService(unavailable);
    analytics.StartPlay();  // before the start: dropped
    LogCapture log;
    analytics.InitFireBase();
    analytics.StartPlay();
    EXPECT_FALSE(analytics.FireBaseReady);
    EXPECT_FALSE(unavailable->collecting);
    EXPECT_TRUE(unavailable->events.empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Could not resolve all Firebase dependencies: 2");
    // The singleton outlives the test and would otherwise keep this service for whatever runs
    // next.
    analytics.UseService(nullptr);
}

}  // namespace
}  // namespace GameFrame::Common
