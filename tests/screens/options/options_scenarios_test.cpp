// The option screens' headless scenarios: each options_*.script of tests/scenarios/ runs over the
// home screen or over a game, in each theme, and ends with the checks of what it is for; its
// screenshots land in <build>/screens/.
#include <functional>

#include "records/root/game_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/home/home_components.hpp"
#include "screens/home/main_scene.hpp"
#include "tests/play/support/scenario_test.hpp"

namespace Zelto::Sudoku::testing {
namespace {

using GameFrame::Scenes::MySceneManager;

// Plays each script from its starting screen, once per theme, and then judges what it left behind.
// Open brings up the home screen or a new Normal game with the run's theme already in the records,
// the script text gets the theme's button name filled in, and RunScript plays it. The scenario's
// check then reads the scene manager and the global records, so it must come last.
enum class Over { Home, Game };

struct Scenario {
    const char* script;
    Over over;
    std::function<void()> check;
};

using Themed = ThemedScenario<Scenario>;

std::string TopClass()
{
    auto* top = MySceneManager::Instance().TopScene();
    return top != nullptr ? top->ClassName() : "<none>";
}

const Scenario kScenarios[] = {
    {"options_panel_home.script", Over::Home,
     [] { EXPECT_EQ(TopClass(), "MainScene") << "the panel closed, no screen opened"; }},
    {"options_panel_game.script", Over::Game,
     [] {
         EXPECT_EQ(TopClass(), "PlayScene");
         EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing) << "closing the panel resumes the game";
     }},
    {"options_settings.script", Over::Game,
     [] {
         EXPECT_EQ(TopClass(), "PlayScene");
         EXPECT_FALSE(SetData::Instance().timer);
         EXPECT_FALSE(SetData::Instance().show_block);
         EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
     }},
    {"options_theme.script", Over::Game,
     [] {
         EXPECT_EQ(TopClass(), "PlayScene");
         // Open starts the game with FontType::Normal, so Max can only come from the script's own
         // choice.
         EXPECT_EQ(GameData::Instance().font, FontType::Max);
     }},
    {"options_rules.script", Over::Game,
     [] {
         EXPECT_EQ(TopClass(), "PlayScene");
         EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
     }},
};

class OptionsScenarioTest : public ScenarioTest<Themed> {
protected:
    bool Open(Over over, Theme theme)
    {
        if (over == Over::Game) {
            return PlayBed::OpenNewGame(SudoDifficulty::Normal, {theme, FontType::Normal}) != nullptr;
        }
        zs::platform::World& world = GameFrame::Base::GameWorld::Get();
        // Registers the home components only when the world does not hold them yet.
        if (!world.Registry().Contains("MainScene")) {
            RegisterHomeComponents(world.Registry());
        }
        // The records get the theme before the home screen is created, so it is built with the
        // run's look.
        PlayBed::ResetRecords({theme, FontType::Normal});
        MainScene* home = MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate);
        if (home != nullptr) {
            home->OnStart(false);
        }
        return home != nullptr;
    }
};

TEST_P(OptionsScenarioTest, RunsToItsEnd)
{
    const Themed& run = GetParam();
    ASSERT_TRUE(Open(run.scenario->over, run.theme));
    // "{theme_button}" is the button of the run's own theme, chosen back before the font sizes.
    const char* button = run.theme == Theme::Yellow ? "Yellow" : run.theme == Theme::Night ? "Night" : "Normal";
    const std::string text = Substituted(ScriptText(run.scenario->script, run.theme_name), "{theme_button}", button);
    // A fatal failure inside RunScript only leaves that function. Without this wrapper the check
    // would still run, on a half-played state.
    ASSERT_NO_FATAL_FAILURE(RunScript(run.scenario->script, text));
    run.scenario->check();
}

INSTANTIATE_TEST_SUITE_P(Scripts, OptionsScenarioTest, ::testing::ValuesIn(InEveryTheme(kScenarios)),
                         ThemedScenarioName());

}  // namespace
}  // namespace Zelto::Sudoku::testing
