// The headless scenarios of the end screens and the tutorial: each script of tests/scenarios/
// runs in each theme from its set-up and must end cleanly; its screenshots land in <build>/screens/.
// Scripts may name "{theme}", and "{answer}" / "{wrong1}".."{wrong3}" for the selected cell.
#include <gtest/gtest.h>

#include <functional>

#include "play/ends/success_scene.hpp"
#include "tests/play/ends/ends_bed.hpp"
#include "tests/play/support/scenario_test.hpp"

namespace Zelto::Sudoku::testing {
namespace {

using GameFrame::Scenes::MySceneManager;

enum class SetUp { NewGame, NearlyWon, Tutorial };

struct Scenario {
    const char* script;
    SetUp setUp;
    // What the game must show when the script has ended.
    std::function<void()> check;
};

struct Themed {
    const Scenario* scenario;
    Theme theme;
    const char* theme_name;
};

// The script with "{answer}" and "{wrong1}".."{wrong3}" filled for the selected cell.
std::string WithCellValues(std::string text)
{
    const PlayData& play = PlayData::Instance();
    text = Substituted(text, "{answer}", std::to_string(EndsBed::Answer(play)));
    for (int k = 1; k <= 3; ++k) {
        text = Substituted(text, "{wrong" + std::to_string(k) + "}", std::to_string(EndsBed::Wrong(play, k)));
    }
    return text;
}

bool Open(SetUp setUp, Theme theme)
{
    const GameLook look{theme, FontType::Normal};
    switch (setUp) {
    case SetUp::NewGame: return PlayBed::OpenNewGame(SudoDifficulty::Normal, look) != nullptr;
    case SetUp::NearlyWon: return EndsBed::OpenNearlyWon(SudoDifficulty::Normal, look) != nullptr;
    case SetUp::Tutorial: return EndsBed::OpenTutorial(look) != nullptr;
    }
    return false;
}

std::string TopClass()
{
    auto* top = MySceneManager::Instance().TopScene();
    return top != nullptr ? top->ClassName() : "<none>";
}

const Scenario kScenarios[] = {
    {"ends_won.script", SetUp::NearlyWon,
     [] {
         EXPECT_EQ(TopClass(), "SuccessScene");
         EXPECT_EQ(PlayData::Instance().gameState, GameState::Success);
     }},
    {"ends_three_mistakes.script", SetUp::NewGame,
     [] {
         EXPECT_EQ(TopClass(), "FailedScene");
         EXPECT_EQ(PlayData::Instance().gameState, GameState::Failed);
     }},
    {"ends_pause.script", SetUp::NewGame, [] { EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing); }},
    {"ends_tutorial.script", SetUp::Tutorial,
     [] {
         EXPECT_EQ(TopClass(), "PlayScene");
         EXPECT_EQ(PlayData::Instance().difficulty, SudoDifficulty::Easy);
     }},
};

class EndsScenarioTest : public ScenarioTest<Themed> {};

TEST_P(EndsScenarioTest, RunsToItsEnd)
{
    const Themed& run = GetParam();
    ASSERT_TRUE(Open(run.scenario->setUp, run.theme));
    ASSERT_NO_FATAL_FAILURE(
        RunScript(run.scenario->script, WithCellValues(ScriptText(run.scenario->script, run.theme_name))));
    run.scenario->check();
}

std::vector<Themed> AllRuns()
{
    std::vector<Themed> runs;
    for (const Scenario& s : kScenarios) {
        for (const auto& [theme, name] : kScriptThemes) {
            runs.push_back({&s, theme, name});
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Scripts, EndsScenarioTest, ::testing::ValuesIn(AllRuns()), [](const auto& info) {
    return ScriptTestName(info.param.scenario->script, info.param.theme_name);
});

}  // namespace
}  // namespace Zelto::Sudoku::testing
