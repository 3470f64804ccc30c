// Damaged saved data is told to the player once, in the player's language, over the first screen.
#include <gtest/gtest.h>

#include "platform/view/text.hpp"
#include "screens/start/saved_data_notice.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku {
namespace {

using GameFrame::Common::SystemLanguage;
using testing::CountingStore;
using testing::GameRun;
using testing::RunSettings;
using testing::StoreRecord;
namespace zp = zs::platform;

// A returning player whose sound setting was stored as a number.
constexpr const char* kDamagedSetting =
    R"({"first_open_time":{"year":2026,"month":12,"day":1},"has_show_rule":true,"setData":{"voice":1}})";
// Readable, but with values no version writes: a theme the game does not have, a game in no state.
constexpr const char* kImpossibleTheme =
    R"({"first_open_time":{"year":2026,"month":12,"day":1},"has_show_rule":true,"theme":-5})";
constexpr const char* kImpossibleGame =
    R"({"first_open_time":{"year":2026,"month":12,"day":1},"has_show_rule":true,"currentPlayData":{"gameState":99}})";

// A missing element or text component gives an empty string, so an absent notice fails the search
// for its text instead of dereferencing null.
std::string NoticeText(const GameRun& run)
{
    const zp::Element* content = run.Find("Back/Content");
    const auto* text = content != nullptr ? content->GetComponent<zp::Text>() : nullptr;
    return text != nullptr ? text->Content() : std::string();
}

// Each case is played twice on one store. The first run must show the notice over the expected
// screen and lose it on OK; the second must reach the home screen with no box, so the damaged
// record has been replaced by then.
TEST(SavedDataNoticeTest, ADamagedRecordIsToldOnceOverTheFirstScreenInThePlayersLanguage)
{
    const struct {
        const char* name;
        const char* stored;
        SystemLanguage language;
        const char* below;  // the first screen under the notice
        const char* says;   // a piece of the notice
    } cases[] = {
        {"one member reset", kDamagedSetting, SystemLanguage::English, "MainScene", "these were reset: settings."},
        {"one member reset, in German", kDamagedSetting, SystemLanguage::German, "MainScene",
         "zurückgesetzt: Einstellungen."},
        {"nothing readable", "{truncated", SystemLanguage::English, "GuideScene", "the game starts afresh"},
        {"a theme the game does not have", kImpossibleTheme, SystemLanguage::English, "MainScene",
         "these were reset: settings."},
        {"a game in no state, in German", kImpossibleGame, SystemLanguage::German, "MainScene",
         "zurückgesetzt: das laufende Spiel."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountingStore store;
        StoreRecord(store, c.stored);
        {
            RunSettings settings;
            settings.language = c.language;
            GameRun run(store, settings);
            run.FinishLoading();
            run.Harness().Advance(0.5F);
            // Fatal, because without an open box the checks below would read the text and the
            // order of some other scene.
            ASSERT_EQ(run.TopScene(), "MessageBox");
            EXPECT_NE(NoticeText(run).find(c.says), std::string::npos) << NoticeText(run);
            const auto& scenes = GameFrame::Scenes::MySceneManager::Instance().scenes;
            // The top scene is last in the list, so the second to last lies under the box. The
            // size is checked first because the unsigned subtraction would wrap with fewer than
            // two entries.
            ASSERT_GE(scenes.size(), 2U);
            EXPECT_EQ(scenes[scenes.size() - 2]->ClassName(), c.below);
            ASSERT_TRUE(run.Harness().Tap("ButtonArea/OK/Image"));
            run.Harness().Advance(0.8F);
            EXPECT_EQ(run.TopScene(), c.below);
        }
        // The first run ended with its block, so its save is in the store before this run reads
        // it. For the truncated record that is why GuideScene comes first and MainScene now.
        GameRun again(store);  // the quit saved a sound record
        again.FinishLoading();
        again.Harness().Advance(0.5F);
        EXPECT_EQ(again.TopScene(), "MainScene") << "no notice again, and the tutorial was already shown";
    }
}

TEST(SavedDataNoticeTest, TheNoticeNamesEachPartOnceInAFixedOrder)
{
    // Six members make five parts: theme and setData.voice merge into SavedData_Settings, and
    // PlayCount falls to SavedData_Other. The input starts with statistics and the result with
    // settings, so the order does not come from the input.
    const std::vector<std::string> reset = {"statisticsData.statiscs.1",
                                            "theme",
                                            "PlayCount",
                                            "setData.voice",
                                            "currentPlayData",
                                            "challengeData.challenge_list.3.playData"};
    EXPECT_EQ(SavedDataParts(reset),
              (std::vector<std::string_view>{"SavedData_Settings", "SavedData_Game", "SavedData_Statistics",
                                             "SavedData_Challenges", "SavedData_Other"}));
    // With no member named the result is still one part, not an empty list.
    EXPECT_EQ(SavedDataParts({}), std::vector<std::string_view>{"SavedData_Other"});
}

}  // namespace
}  // namespace Zelto::Sudoku
