// The play screen's headless scenarios: each script of tests/scenarios/ runs on a fresh game of its
// difficulty in each theme and must end cleanly; its screenshots land in <build>/screens/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/headless_harness.hpp"
#include "platform/app/script.hpp"
#include "tests/play/support/play_bed.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace fs = std::filesystem;
namespace app = zs::platform::app;

struct Scenario {
    const char* script;
    SudoDifficulty difficulty;
};

struct Themed {
    Scenario scenario;
    Theme theme;
    const char* theme_name;
};

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class PlayScenarioTest : public ::testing::TestWithParam<Themed> {};

TEST_P(PlayScenarioTest, RunsToItsEnd)
{
    const Themed& run = GetParam();
    auto made = app::HeadlessHarness::Create();
    ASSERT_TRUE(made) << made.GetError().message;
    auto harness = std::move(made).Value();
    std::string why;
    ASSERT_TRUE(PlayBed::Wire(harness->GetWorld(), &why)) << why;
    ASSERT_NE(PlayBed::OpenNewGame(run.scenario.difficulty, {run.theme, FontType::Normal}), nullptr);
    fs::create_directories(fs::path(ZS_BINARY_DIR) / "screens");

    const fs::path file = fs::path(ZS_SOURCE_DIR) / "tests/scenarios" / run.scenario.script;
    const std::string text = Replace(ReadFile(file), "{theme}", run.theme_name);
    auto commands = app::ParseScript(text, file.filename().string());
    ASSERT_TRUE(commands) << commands.GetError().message;
    const auto status = app::RunScript(commands.Value(), *harness, file.filename().string());
    EXPECT_TRUE(status) << status.GetError().message;
    GameFrame::Base::GameWorld::Set(nullptr);
}

std::vector<Themed> AllRuns()
{
    const Scenario scenarios[] = {
        {"play_new_normal.script", SudoDifficulty::Normal},
        {"play_six.script", SudoDifficulty::Infant},
        {"play_wrong_entry.script", SudoDifficulty::Normal},
        {"play_keyboard.script", SudoDifficulty::Easy},
        {"play_locked_number.script", SudoDifficulty::Normal},
    };
    const std::pair<Theme, const char*> themes[] = {
        {Theme::Normal, "normal"}, {Theme::Yellow, "yellow"}, {Theme::Night, "night"}};
    std::vector<Themed> runs;
    for (const Scenario& s : scenarios) {
        for (const auto& [theme, name] : themes) {
            runs.push_back({s, theme, name});
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlayScenarioTest, ::testing::ValuesIn(AllRuns()), [](const auto& info) {
    std::string name = std::string(info.param.scenario.script) + "_" + info.param.theme_name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
});

}  // namespace
}  // namespace Zelto::Sudoku::testing
