// The headless scenarios of the end screens and the tutorial: each script of tests/scenarios/
// runs in each theme from its set-up and must end cleanly; its screenshots land in <build>/screens/.
// Scripts may name "{theme}", and "{answer}" / "{wrong1}".."{wrong3}" for the selected cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/app/headless_harness.hpp"
#include "platform/app/script.hpp"
#include "play/ends/success_scene.hpp"
#include "tests/play/ends/ends_bed.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace fs = std::filesystem;
namespace app = zs::platform::app;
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

std::string Substituted(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ScriptText(const fs::path& file, const char* theme)
{
    std::ifstream in(file);
    std::stringstream read;
    read << in.rdbuf();
    const PlayData& play = PlayData::Instance();
    std::string text = Substituted(read.str(), "{theme}", theme);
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
    case SetUp::NewGame:
        return PlayBed::OpenNewGame(SudoDifficulty::Normal, look) != nullptr;
    case SetUp::NearlyWon:
        return EndsBed::OpenNearlyWon(SudoDifficulty::Normal, look) != nullptr;
    case SetUp::Tutorial:
        return EndsBed::OpenTutorial(look) != nullptr;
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

class EndsScenarioTest : public ::testing::TestWithParam<Themed> {};

TEST_P(EndsScenarioTest, RunsToItsEnd)
{
    const Themed& run = GetParam();
    auto made = app::HeadlessHarness::Create();
    ASSERT_TRUE(made) << made.GetError().message;
    auto harness = std::move(made).Value();
    std::string why;
    ASSERT_TRUE(PlayBed::Wire(harness->GetWorld(), &why)) << why;
    ASSERT_TRUE(Open(run.scenario->setUp, run.theme));
    fs::create_directories(fs::path(ZS_BINARY_DIR) / "screens");

    const fs::path file = fs::path(ZS_SOURCE_DIR) / "tests/scenarios" / run.scenario->script;
    auto commands = app::ParseScript(ScriptText(file, run.theme_name), file.filename().string());
    ASSERT_TRUE(commands) << commands.GetError().message;
    const auto status = app::RunScript(commands.Value(), *harness, file.filename().string());
    EXPECT_TRUE(status) << status.GetError().message;
    run.scenario->check();
    GameFrame::Base::GameWorld::Set(nullptr);
}

std::vector<Themed> AllRuns()
{
    const std::pair<Theme, const char*> themes[] = {
        {Theme::Normal, "normal"}, {Theme::Yellow, "yellow"}, {Theme::Night, "night"}};
    std::vector<Themed> runs;
    for (const Scenario& s : kScenarios) {
        for (const auto& [theme, name] : themes) {
            runs.push_back({&s, theme, name});
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Scripts, EndsScenarioTest, ::testing::ValuesIn(AllRuns()), [](const auto& info) {
    std::string name = std::string(info.param.scenario->script) + "_" + info.param.theme_name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
});

}  // namespace
}  // namespace Zelto::Sudoku::testing
