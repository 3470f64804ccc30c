// The "Next step" panel and the automatic notes as a player sees them: each script of
// tests/scenarios/play_step_*.script runs on its board in each theme and must end cleanly; its
// screenshots land in <build>/screens/.
#include "puzzle/exact_solver.hpp"
#include "tests/play/support/scenario_test.hpp"

namespace Zelto::Sudoku::testing {
namespace {

struct StepScenario {
    const char* script;
    const char* board;  // 81 characters; empty for a Normal deal
};

struct ThemedStep {
    StepScenario scenario;
    Theme theme;
    const char* theme_name;
};

class StepScenarioTest : public ScenarioTest<ThemedStep> {};

TEST_P(StepScenarioTest, RunsToItsEnd)
{
    const ThemedStep& run = GetParam();
    const GameLook look{run.theme, FontType::Normal};
    if (*run.scenario.board == '\0') {
        ASSERT_NE(PlayBed::OpenNewGame(SudoDifficulty::Normal, look), nullptr);
    } else {
        const auto puzzle = ParseGridText(run.scenario.board);
        ASSERT_TRUE(puzzle);
        const SolutionCount answer = CountSolutions(*puzzle, 2);
        ASSERT_EQ(answer.count, 1);
        ASSERT_NE(PlayBed::OpenBoard(*puzzle, answer.first, look), nullptr);
    }
    RunScript(run.scenario.script, ScriptText(run.scenario.script, run.theme_name));
}

std::vector<ThemedStep> AllRuns()
{
    // Boards of the step corpus whose next step is the technique the script explains.
    const StepScenario scenarios[] = {
        {"play_step_hidden_single.script",
         ".9.64.....64..8..73.......6..3..71....2..6.8.....2....52.3.4.......1.4.....7.93.8"},
        {"play_step_locked.script",
         ".27831......659.7.9..4271..27.58....5..216......97.5......483...1.3629..83..95.6."},
        {"play_step_xwing.script", "6.4371.2.7815296342..4867.1968735412..7142986142698.7..19254.6742.8671...7691324."},
        {"play_step_wrong_entry.script", ""},
        {"play_step_auto_notes.script", ""},
    };
    std::vector<ThemedStep> runs;
    for (const StepScenario& s : scenarios) {
        for (const auto& [theme, name] : kScriptThemes) {
            runs.push_back({s, theme, name});
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Scripts, StepScenarioTest, ::testing::ValuesIn(AllRuns()), [](const auto& info) {
    return ScriptTestName(info.param.scenario.script, info.param.theme_name);
});

}  // namespace
}  // namespace Zelto::Sudoku::testing
