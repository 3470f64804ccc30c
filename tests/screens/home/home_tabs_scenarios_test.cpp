// The headless scenarios of the challenge and statistics tabs (tests/scenarios/tabs_*.script): each
// runs on the real start-up from its own set-up, in the three themes and, for some, in German and
// Japanese, and ends with the checks of its script and of the table below. Pictures land in
// <build>/scenario-shots/<script>/<variant>*.png; "{variant}" in a script names the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/script/script.hpp"
#include "records/play/play_data.hpp"
#include "records/statistics_data.hpp"
#include "scenes/ui_page_view.hpp"
#include "screens/home/challenge_month.hpp"
#include "screens/home/main_scene.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

namespace fs = std::filesystem;
using GameFrame::Common::SystemLanguage;
using GameFrame::Scenes::MySceneManager;
using testing::CountingStore;
using testing::GameRun;
using testing::RunSettings;

// Adds the day and then finds it again by date, so the state lands on its entry wherever that sits
// in the list.
void SetState(const Date& date, GameState state)
{
    ChallengeData::Instance().AddChallenge(date);
    for (DateChallengeData& d : ChallengeData::Instance().challenge_list) {
        if (d.challenge_date == date) {
            d.playData.gameState = state;
        }
    }
}

// Won days in March, April and May, and a paused one.
void PlaySpring()
{
    for (Date won : {Date(2026, 3, 22), Date(2026, 3, 25), Date(2026, 4, 3), Date(2026, 4, 10), Date(2026, 4, 11),
                     Date(2026, 5, 2)}) {
        SetState(won, GameState::Success);
    }
    // The paused day is the one before the 5 May that the scenarios built on this set-up take as
    // today.
    SetState(Date(2026, 5, 4), GameState::Pause);
}

void WinToday()
{
    PlaySpring();
    // Today becomes the current challenge as well as a won day, to go with the after_win flag of
    // the scenario that uses this set-up.
    ChallengeData::Instance().SetCurrentChallenge(Date(2026, 5, 5));
    SetState(Date(2026, 5, 5), GameState::Success);
}

// Derives the other figures from the six given, so that they fit together. Easy, with 11 ended and
// 8 won, gets 5 played and 4 won this week, a best streak of 5 and 2 games without error.
void Figures(SudoDifficulty difficulty, int started, int ended, int won, float best, float total, int score)
{
    DifficultyStatisc& s = StatisticsData::Instance().GetStatisc(difficulty);
    s.start_count = started;
    s.play_count = ended;
    s.win_count = won;
    s.week_play_count = ended / 2;
    s.week_win_count = won / 2;
    s.best_time = best;
    s.total_time = total;
    s.best_score = score;
    // Makes the average four fifths of the best score. The integer product is taken before the
    // division: 5320 * 8 * 4 / 5 = 34048, which is 4256 for each of the 8 wins.
    s.total_score = score * won * 4 / 5;
    s.win_streak = won > 0 ? 1 : 0;
    s.best_win_streak = won / 2 + 1;
    s.no_error_count = won / 3;
}

// Hard has ended games but no win, and Special gets no figures at all, so the pages also show zero
// rates and empty records.
void PlaySomeGames()
{
    Figures(SudoDifficulty::Infant, 4, 4, 4, 71, 390, 2100);
    Figures(SudoDifficulty::Easy, 12, 11, 8, 188, 2410, 5320);
    Figures(SudoDifficulty::Normal, 6, 5, 2, 402, 1010, 7480);
    Figures(SudoDifficulty::Hard, 3, 3, 0, 0, 0, 0);
    Figures(SudoDifficulty::Challenge, 5, 5, 3, 355, 1380, 6900);
    SetState(Date(2026, 12, 20), GameState::Success);
    SetState(Date(2026, 12, 21), GameState::Success);
    // This paused Easy game is why the reset scenario expects a start count of 1 and not 0.
    PlayData::PlayInstance().difficulty = SudoDifficulty::Easy;
    PlayData::PlayInstance().gameState = GameState::Pause;
}

struct Scenario {
    const char* script;
    Date first_open;
    Date today;
    // Runs after loading and before the home screen is started again, so it may write straight to
    // the live records.
    std::function<void()> setUp;
    bool after_win;
    bool languages;  // also run in German and Japanese
    // Runs once the whole script has succeeded, against the state the script left behind.
    std::function<void()> check;
};

// Dereferences without a check; the test asserts that the instance exists before it calls a
// scenario's check.
MainScene& Home() { return *MainScene::Instance(); }

const Scenario kScenarios[] = {
    {"tabs_calendar_first_month", Date(2026, 12, 22), Date(2026, 12, 22), [] {}, false, true,
     [] { EXPECT_EQ(Home().currentChoice, Date(2026, 12, 22)); }},
    {"tabs_calendar_three_months", Date(2026, 3, 20), Date(2026, 5, 5), PlaySpring, false, true,
     [] { EXPECT_EQ(Home().currentChoice, Date(2026, 3, 25)); }},
    {"tabs_calendar_won_today", Date(2026, 3, 20), Date(2026, 5, 5), WinToday, true, false,
     [] {
         EXPECT_EQ(Home().currentChoice, Date(2026, 5, 5));
         EXPECT_EQ(Home().current_scene, InternalScene::Challenge);
     }},
    {"tabs_statistics_pages", Date(2026, 12, 1), Date(2026, 12, 22), PlaySomeGames, false, true,
     [] { EXPECT_EQ(Home().statis_difficulty, SudoDifficulty::Special); }},
    {"tabs_difficulty_sheet", Date(2026, 12, 1), Date(2026, 12, 22), PlaySomeGames, false, true,
     [] { EXPECT_EQ(MySceneManager::Instance().TopScene()->ClassName(), "DifficultyScene"); }},
    {"tabs_statistics_reset", Date(2026, 12, 1), Date(2026, 12, 22), PlaySomeGames, false, false,
     [] {
         // Of the 12 started Easy games only the paused one is still counted, while Normal keeps
         // its 6: the reset touches one difficulty.
         EXPECT_EQ(StatisticsData::Instance().GetStatisc(SudoDifficulty::Easy).start_count, 1);
         EXPECT_EQ(StatisticsData::Instance().GetStatisc(SudoDifficulty::Normal).start_count, 6);
     }},
};

// One run of a scenario. The scenario pointer refers into kScenarios, which lives as long as the
// program.
struct Variant {
    const Scenario* scenario;
    int theme;
    SystemLanguage language;
    const char* name;
};

std::string ScriptText(const Variant& v)
{
    std::ifstream in(fs::path(ZS_SOURCE_DIR) / "tests/scenarios" / (std::string(v.scenario->script) + ".script"));
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    const std::string from = "{variant}";
    // The search resumes where the replacement was put, so a variant name must not itself contain
    // the placeholder, or the loop would never end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), v.name);
    }
    return text;
}

// Builds the stored record the game starts from, for example
// {"first_open_time":{"year":2026,"month":3,"day":20},"has_show_rule":true,"theme":2}.
std::string Record(const Variant& v)
{
    const Date& f = v.scenario->first_open;
    return R"({"first_open_time":{"year":)" + std::to_string(f.year) + R"(,"month":)" + std::to_string(f.month) +
           R"(,"day":)" + std::to_string(f.day) + R"(},"has_show_rule":true,"theme":)" + std::to_string(v.theme) + "}";
}

class TabsScenarioTest : public ::testing::TestWithParam<Variant> {};

TEST_P(TabsScenarioTest, RunsToItsChecks)
{
    const Variant& v = GetParam();
    const std::string file = std::string(v.scenario->script) + ".script";
    // Parsed before the game starts, so a mistake in the script fails the test with its own
    // message.
    auto commands = zs::platform::script::ParseScript(ScriptText(v), file);
    ASSERT_TRUE(commands) << commands.GetError().message;
    const fs::path shots = fs::path(ZS_BINARY_DIR) / "scenario-shots" / v.scenario->script;
    // The folder must exist before the switch below, since current_path throws when it can't enter
    // a directory.
    fs::create_directories(shots);

    CountingStore store;
    testing::StoreRecord(store, Record(v));
    RunSettings settings;
    settings.today = v.scenario->today;
    settings.language = v.language;
    GameRun run(store, settings);
    run.FinishLoading();
    v.scenario->setUp();
    // The home screen was already built during loading; starting it again makes it take up what
    // the set-up wrote.
    if (auto* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
        home->OnStart(v.scenario->after_win);
    }
    const fs::path cwd = fs::current_path();
    fs::current_path(shots);  // pictures are named relative to the script's run
    const auto outcome = zs::platform::script::RunScript(commands.Value(), run.Harness(), file);
    // Restored before the outcome is asserted, because a failed assertion returns at once and
    // would leave later tests in the pictures folder.
    fs::current_path(cwd);
    ASSERT_TRUE(outcome) << outcome.GetError().message;
    ASSERT_NE(MainScene::Instance(), nullptr);
    v.scenario->check();
}

// Three themes for each of the six scenarios and two languages for four of them make 26 runs.
std::vector<Variant> AllVariants()
{
    std::vector<Variant> runs;
    // Taken by reference, since the address of s is kept in the variant; a copy would be gone
    // after its turn of the loop.
    for (const Scenario& s : kScenarios) {
        runs.push_back({&s, 0, SystemLanguage::English, "normal"});
        runs.push_back({&s, 1, SystemLanguage::English, "yellow"});
        runs.push_back({&s, 2, SystemLanguage::English, "night"});
        if (s.languages) {
            runs.push_back({&s, 0, SystemLanguage::German, "german"});
            runs.push_back({&s, 2, SystemLanguage::Japanese, "japanese"});
        }
    }
    return runs;
}

// The name joins script and variant, as in tabs_calendar_won_today_night. It must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, TabsScenarioTest, ::testing::ValuesIn(AllVariants()), [](const auto& info) {
    return std::string(info.param.scenario->script) + "_" + info.param.name;
});

}  // namespace
}  // namespace Zelto::Sudoku
