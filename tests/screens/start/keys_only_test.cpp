// Keys alone from start-up to a won game, in every theme: the scenario keys_only_win.script
// with a puzzle on the clipboard; its pictures land in <build>/screens/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/script/script.hpp"
#include "records/play/play_data.hpp"
#include "scenes/keyboard_focus.hpp"
#include "services/device/platform_helper.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

namespace fs = std::filesystem;
using testing::CountingStore;
using testing::GameRun;

// A solved board with its top row emptied: one solution, three cells to fill (5 3 4).
constexpr const char* kNearlySolved =
    "...678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The number goes into the stored record; the name fills the script's placeholder and names the
// test.
struct ThemeRun {
    int theme;
    const char* name;
};

class KeysOnlyTest : public ::testing::TestWithParam<ThemeRun> {};

TEST_P(KeysOnlyTest, PlaysFromStartUpToAWonGameAndCopiesTheResult)
{
    std::ifstream in(fs::path(ZS_SOURCE_DIR) / "tests/scenarios/keys_only_win.script");
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    // 7 is the length of "{theme}". Each search starts from the beginning, which ends because no
    // theme name contains the placeholder.
    for (auto at = text.find("{theme}"); at != std::string::npos; at = text.find("{theme}")) {
        text.replace(at, 7, GetParam().name);
    }
    // Looks at the raw text, so even a script comment with "tap " in it fails here.
    ASSERT_EQ(text.find("tap "), std::string::npos) << "keys only";
    ASSERT_EQ(text.find("drag "), std::string::npos) << "keys only";
    auto commands = zs::platform::script::ParseScript(text, "keys_only_win.script");
    ASSERT_TRUE(commands) << commands.GetError().message;
    fs::create_directories(fs::path(ZS_BINARY_DIR) / "screens");
    // Relative picture paths in the script resolve against the working directory, so it is moved
    // to the build folder for the run.
    const fs::path cwd = fs::current_path();
    fs::current_path(ZS_BINARY_DIR);

    CountingStore store;
    // For the night theme the record ends in "theme":2}.
    testing::StoreRecord(store,
                         std::string(R"({"first_open_time":{"year":2026,"month":12,"day":1},"has_show_rule":true,)") +
                             R"("theme":)" + std::to_string(GetParam().theme) + "}");
    GameRun run(store);
    // The puzzle has to be on the clipboard before the script runs; the result is later read from
    // the same clipboard.
    ASSERT_TRUE(GameFrame::Common::PlatformHelper::Clipboard().SetText(kNearlySolved));
    const auto outcome = zs::platform::script::RunScript(commands.Value(), run.Harness(), "keys_only_win.script");
    // Restored before the outcome is asserted, so a failed script does not leave the next test in
    // the wrong folder.
    fs::current_path(cwd);
    ASSERT_TRUE(outcome) << outcome.GetError().message;

    EXPECT_EQ(PlayData::PlayInstance().gameState, GameState::Success);
    EXPECT_EQ(PlayData::PlayInstance().difficulty, SudoDifficulty::Easy);
    const auto copied = GameFrame::Common::PlatformHelper::Clipboard().Text();
    ASSERT_TRUE(copied.has_value());
    // rfind with position 0 matches only at the very start, so this checks a prefix.
    EXPECT_EQ(copied->rfind("Zelto Sudoku — Easy\nTime ", 0), 0u) << *copied;
    EXPECT_NE(copied->find("Mistakes 0 · Hints 0"), std::string::npos) << *copied;
    EXPECT_EQ(run.TopScene(), "SuccessScene");  // Enter closed the notice
}

INSTANTIATE_TEST_SUITE_P(Themes, KeysOnlyTest,
                         ::testing::Values(ThemeRun{0, "normal"}, ThemeRun{1, "yellow"}, ThemeRun{2, "night"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zelto::Sudoku
