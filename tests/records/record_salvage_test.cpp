// A damaged root record read member by member: what takes its default, what is kept, and the
// texts that cannot be salvaged at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/format/record_salvage.hpp"
#include "records/plain/clock.hpp"
#include "records/root/game_data.hpp"
#include "tests/records/record_store_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RecordStoreTest;

// A returning player with a failed free game (its two cells need make no board: it is never
// continued), statistics and one played challenge day.
GameData Played()
{
    // Values are chosen to differ from the defaults where a test damages or checks them: voice is
    // false because its default is true, and PlayCount is 12 rather than 0.
    GameData data;
    data.first_open_time = Date(2026, 11, 2);
    data.setData.voice = false;
    data.theme = Theme::Night;
    data.PlayCount = 12;
    data.currentPlayData.difficulty = SudoDifficulty::Hard;
    data.currentPlayData.gameState = GameState::Failed;
    data.currentPlayData.trick = 75.5F;
    data.currentPlayData.score = 340;
    data.currentPlayData.resource_table = {Sudo{0, 0, 5, {}}, Sudo{0, 1, 0, {}}};
    data.currentPlayData.right_table = {Sudo{0, 0, 5, {}}, Sudo{0, 1, 3, {}}};
    DifficultyStatisc hard;
    hard.difficulty = SudoDifficulty::Hard;
    hard.win_count = 7;
    data.statisticsData.difficulties = {SudoDifficulty::Hard};
    // Two equal entries let a case damage the second one and show that the first keeps its place
    // and content.
    data.statisticsData.statiscs = {hard, hard};
    DateChallengeData day;
    day.challenge_date = Date(2026, 12, 1);
    day.playData.score = 90;
    data.challengeData.challenge_list = {day};
    return data;
}

// The pointer and the reset name usually mean the same member, but the name is the shorter one
// when a whole list is given up for one bad element.
struct Damage {
    const char* name;
    const char* pointer;  // where the damaged value goes (a JSON pointer)
    Json value;
    const char* reset;  // the one member that takes its default
    Json fallback;      // that default, as stored
};

TEST(RecordSalvage, EachDamagedMemberTakesItsDefaultAndTheRestIsKept)
{
    // How much is lost depends on the kind of container. A bad record in statiscs is replaced by a
    // default at its own index, so the others do not move, while a bad number in the list of
    // difficulties empties that list. 3000000000 is above 2147483647 and is not cut to fit.
    const Damage cases[] = {
        {"bool given as a number", "/setData/voice", 1, "setData.voice", true},
        {"count given as a text", "/PlayCount", "seven", "PlayCount", 0},
        {"count beyond 32 bits", "/PlayCount", 3000000000LL, "PlayCount", 0},
        {"enumeration as a fraction", "/theme", 1.5, "theme", 0},
        {"nested record as a list", "/setData", Json::array(), "setData", RecordToJson(SetData{})},
        {"date of the first start as a text", "/first_open_time/year", "2026", "first_open_time.year", 0},
        {"one statistics entry not a record", "/statisticsData/statiscs/1", 5, "statisticsData.statiscs.1",
         RecordToJson(DifficultyStatisc{})},
        {"difficulty list holding a text", "/statisticsData/difficulties/0", "Hard", "statisticsData.difficulties",
         Json::array()},
        {"a challenge day's date damaged", "/challengeData/challenge_list/0/challenge_date/day", true,
         "challengeData.challenge_list.0.challenge_date.day", 0},
    };
    const Json played = RecordToJson(Played());
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        Json json = played;
        json[Json::json_pointer(c.pointer)] = c.value;
        std::vector<std::string> reset;
        // The names of reset members are added to the vector passed in, which is why each case
        // starts with an empty one.
        const auto read = SalvageRecordText<GameData>(json.dump(), reset);
        ASSERT_TRUE(read);
        EXPECT_EQ(reset, std::vector<std::string>{c.reset});
        // The damaged member holds its default; with the played value put back nothing else differs.
        std::string pointer = std::string("/") + c.reset;
        // Dots become slashes, so "statisticsData.statiscs.1" points to
        // "/statisticsData/statiscs/1" in the JSON.
        std::replace(pointer.begin(), pointer.end(), '.', '/');
        const Json::json_pointer at(pointer);
        Json back = RecordToJson(*read);
        EXPECT_EQ(back[at], c.fallback);
        // Once this one value is restored the trees must be equal, which shows that no second
        // member was lost without being reported.
        back[at] = played[at];
        EXPECT_EQ(back, played);
    }
}

TEST(RecordSalvage, AGameIsKeptWholeOrDroppedWhole)
{
    // Settings can be mended one by one, but a game with a single member replaced would be a
    // different game: a board missing a row, or a time of zero with the old score.
    const struct {
        const char* name;
        const char* pointer;
        Json value;
        const char* lost;  // the game that is dropped, or "" when every game is kept
    } cases[] = {
        {"the free game's time beyond the float range", "/currentPlayData/trick", 1e300, "currentPlayData"},
        {"a cell of the free game with a text row", "/currentPlayData/resource_table/1/row", "a", "currentPlayData"},
        {"the free game's state as a text", "/currentPlayData/gameState", "Pause", "currentPlayData"},
        {"a challenge day's game damaged", "/challengeData/challenge_list/0/playData/score", false,
         "challengeData.challenge_list.0.playData"},
        {"damage outside every game", "/rateData/HasRate", 3, ""},
    };
    const GameData played = Played();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json json = RecordToJson(played);
        json[Json::json_pointer(c.pointer)] = c.value;
        std::vector<std::string> reset;
        const auto read = SalvageRecordText<GameData>(json.dump(), reset);
        ASSERT_TRUE(read);
        ASSERT_EQ(reset.size(), 1U);
        const bool freeGameLost = std::string(c.lost) == "currentPlayData";
        const bool dayLost = std::string(c.lost).starts_with("challengeData");
        // With an empty lost name the two sides are both false: the reported member is then none
        // of the games, and just its presence was checked above.
        EXPECT_EQ(reset[0] == c.lost, *c.lost != '\0');
        // The comparison is with a fresh PlayData, so the undamaged score of 340 must be gone as
        // well when the free game is dropped.
        EXPECT_EQ(RecordToJson(read->currentPlayData),
                  RecordToJson(freeGameLost ? PlayData{} : played.currentPlayData));
        ASSERT_EQ(read->challengeData.challenge_list.size(), 1U);
        // Dropping a day's game leaves its date, so the day stays in the calendar and can be
        // played again.
        EXPECT_EQ(read->challengeData.challenge_list[0].challenge_date, Date(2026, 12, 1));
        EXPECT_EQ(read->challengeData.challenge_list[0].playData.score, dayLost ? 0 : 90);
        EXPECT_EQ(read->statisticsData.statiscs.size(), 2U);
        EXPECT_EQ(read->first_open_time, Date(2026, 11, 2));
    }
}

TEST(RecordSalvage, TextsThatAreNoJsonRecordAreNotSalvaged)
{
    // Both texts have as many closing brackets as opening ones, so the depth is what sets them
    // apart from the short cases. Going down one call per level could exhaust the stack before any
    // answer is given; the function must return false instead.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepInside = R"({"setData":)" + std::string(5000, '{') + std::string(5000, '}') + "}";
    for (const std::string& text : {std::string("{truncated"), std::string("[1,2]"), std::string("\"text\""),
                                    std::string(""), deep, deepInside}) {
        SCOPED_TRACE(text.substr(0, 20));
        std::vector<std::string> reset;
        EXPECT_FALSE(SalvageRecordText<GameData>(text, reset));
    }
    // The outer object, the list under "b" and the object in it make 3. The six brackets inside
    // the string would raise this to 7 or more if they were counted.
    EXPECT_EQ(NestingDepth(R"({"a":"[[[{{{","b":[{}]})"), 3U);  // brackets inside texts do not count
}

TEST_F(RecordStoreTest, ADamagedRecordIsKeptAsideAndWhatCanBeReadIsRead)
{
    Json json = RecordToJson(Played());
    // The number 1 where a bool belongs damages one setting and leaves the text valid JSON, so the
    // load can go on to salvage the rest.
    json["setData"]["voice"] = 1;
    const std::string damaged = json.dump();
    store.Set(GameData::DataKey(), damaged);
    GameData& data = GameData::Instance();
    const LoadReport& report = GameData::LastLoad();
    EXPECT_EQ(report.outcome, LoadOutcome::KeptAside);
    EXPECT_TRUE(report.salvaged);
    EXPECT_EQ(report.reset_members, std::vector<std::string>{"setData.voice"});
    // The kept text is the damaged one byte for byte, not a rewritten form, so nothing that the
    // salvage gave up is gone from the store.
    EXPECT_EQ(store.Get(GameData::UnreadableKey()), damaged);
    // The stored game had voice off. True can therefore only come from the default.
    EXPECT_TRUE(data.setData.voice);  // the default
    EXPECT_EQ(data.theme, Theme::Night);
    EXPECT_EQ(data.currentPlayData.score, 340);
    data.Init(FixedClock{Date(2026, 12, 22)});
    EXPECT_TRUE(data.has_show_rule);  // no first start: the tutorial does not come back

    // Saving replaces the text under the data key with the repaired record, so the next start
    // reports Loaded. The original is under a key of its own and is not touched by the save.
    ASSERT_TRUE(data.SaveData());
    EXPECT_EQ(store.Get(GameData::UnreadableKey()), damaged);  // never overwritten
    Restart();
    GameData::Instance();
    EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::Loaded);
}

}  // namespace
}  // namespace Zelto::Sudoku
