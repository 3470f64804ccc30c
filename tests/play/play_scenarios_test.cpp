// The play screen's headless scenarios: each script of tests/scenarios/ runs on a fresh game of its
// difficulty in each theme and must end cleanly; its screenshots land in <build>/screens/.
#include "tests/play/support/scenario_test.hpp"

namespace Zelto::Sudoku::testing {
namespace {

struct Scenario {
    const char* script;
    SudoDifficulty difficulty;
};

struct Themed {
    Scenario scenario;
    Theme theme;
    const char* theme_name;
};

class PlayScenarioTest : public ScenarioTest<Themed> {};

TEST_P(PlayScenarioTest, RunsToItsEnd)
{
    const Themed& run = GetParam();
    ASSERT_NE(PlayBed::OpenNewGame(run.scenario.difficulty, {run.theme, FontType::Normal}), nullptr);
    RunScript(run.scenario.script, ScriptText(run.scenario.script, run.theme_name));
}

std::vector<Themed> AllRuns()
{
    const Scenario scenarios[] = {
        {"play_new_normal.script", SudoDifficulty::Normal},    {"play_six.script", SudoDifficulty::Infant},
        {"play_wrong_entry.script", SudoDifficulty::Normal},   {"play_keyboard.script", SudoDifficulty::Easy},
        {"play_locked_number.script", SudoDifficulty::Normal}, {"play_redo.script", SudoDifficulty::Normal},
    };
    std::vector<Themed> runs;
    for (const Scenario& s : scenarios) {
        for (const auto& [theme, name] : kScriptThemes) {
            runs.push_back({s, theme, name});
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlayScenarioTest, ::testing::ValuesIn(AllRuns()), [](const auto& info) {
    return ScriptTestName(info.param.scenario.script, info.param.theme_name);
});

}  // namespace
}  // namespace Zelto::Sudoku::testing
