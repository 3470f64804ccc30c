// The home tab and the difficulty choice in the three themes, with a game in progress: pictures to judge,
// and the background painted from each theme's palette.
#include <gtest/gtest.h>

#include <filesystem>

#include "gameui/theme_palette.hpp"
#include "records/play/play_data.hpp"
#include "screens/home/main_scene.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

using testing::CountingStore;
using testing::GameRun;
using testing::StoreRecord;

// Starts the game once for each theme, with the theme written into the stored record before the
// run loads it, and saves pictures of the home tab and the difficulty sheet. The pictures are left
// for a person to judge; only one corner pixel is compared with the palette. Rgb makes that
// possible by packing float channels into 0xRRGGBB with rounding, so 0.5 becomes 128.
std::uint32_t Rgb(zs::platform::Color c)
{
    auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0F + 0.5F); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

TEST(HomeGalleryTest, EachThemePaintsTheHomeTabAndTheDifficultyChoice)
{
    const std::filesystem::path out = std::filesystem::path(ZS_BINARY_DIR) / "scenario-shots" / "home_gallery";
    std::filesystem::create_directories(out);
    for (const char* theme : {"0", "1", "2"}) {
        CountingStore store;
        StoreRecord(store,
                    std::string(R"({"first_open_time":{"year":2026,"month":12,"day":1},"theme":)") + theme + "}");
        GameRun run(store);
        run.FinishLoading();
        PlayData& free = PlayData::PlayInstance();
        free.gameState = GameState::Pause;
        free.difficulty = SudoDifficulty::Normal;
        // 194 seconds is 3 minutes 14, the time for the continue block.
        free.trick = 194;
        if (auto* home = GameFrame::Scenes::MySceneManager::Instance().Navigation<MainScene>(MainScene::kTemplate)) {
            home->OnStart(false);
        }
        run.Harness().Advance(3.0F);  // the ripple under way
        ASSERT_TRUE(run.Harness().Screenshot(out / (std::string("home_theme") + theme + ".png")));
        // Read before the sheet opens, since the sheet darkens the screen behind it.
        EXPECT_EQ(run.Harness().Pixel(4, 4), Rgb(GetColor(PartPoint::BackColor))) << theme;
        ASSERT_TRUE(run.Harness().Tap("Home/GameState/New/Image"));
        run.Harness().Advance(0.7F);
        ASSERT_TRUE(run.Harness().Screenshot(out / (std::string("difficulty_theme") + theme + ".png")));
    }
}

}  // namespace
}  // namespace Zelto::Sudoku
