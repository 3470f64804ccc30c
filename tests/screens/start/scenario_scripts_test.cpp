// The start-up and home scenarios of tests/scenarios (first_start*.script, home*.script) run on the real
// start-up and end cleanly, leaving their pictures in <build>/scenario-shots/<script>/.
//
// first_start* scripts start on an empty store (a first start); home* scripts on the record of a
// player who has been through the first start. Scripts of other screens have runners of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/script/script.hpp"
#include "play/screen/play_scene.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

namespace fs = std::filesystem;
using testing::CountingStore;
using testing::GameRun;
using testing::RunSettings;

std::vector<fs::path> Scripts()
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::path(ZS_SOURCE_DIR) / "tests/scenarios")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".script" &&
            (name.rfind("first_start", 0) == 0 || name.rfind("home", 0) == 0)) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

class ScenarioTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(ScenarioTest, RunsToItsEndCleanly)
{
    const fs::path script = GetParam();
    std::ifstream in(script);
    std::ostringstream text;
    text << in.rdbuf();
    auto commands = zs::platform::script::ParseScript(text.str(), script.filename().string());
    ASSERT_TRUE(commands) << commands.GetError().message;

    const fs::path shots = fs::path(ZS_BINARY_DIR) / "scenario-shots" / script.stem();
    fs::create_directories(shots);
    const fs::path cwd = fs::current_path();
    fs::current_path(shots);  // pictures are named relative to the script's run

    CountingStore store;
    if (script.stem().string().rfind("first_start", 0) != 0) {
        testing::StoreRecord(store, testing::kReturningPlayer);
    }
    PlayScene::SetDealSeed(1);
    zs::platform::Status outcome;
    {
        GameRun run(store);
        outcome = zs::platform::script::RunScript(commands.Value(), run.Harness(), script.filename().string());
    }
    PlayScene::SetDealSeed(std::nullopt);
    fs::current_path(cwd);
    EXPECT_TRUE(outcome) << outcome.GetError().message;
    EXPECT_GE(store.RootWrites(), 1);  // every run ends with the quit save
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioTest, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) { return info.param.stem().string(); });

}  // namespace
}  // namespace Zelto::Sudoku
