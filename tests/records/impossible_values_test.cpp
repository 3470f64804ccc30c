// Stored values that no version of the game writes, in a text that is otherwise readable: each
// takes its default and is named by the load, and the original text is kept aside like any
// unreadable one. A game that fails its check is set back to be dealt anew the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "records/root/game_data.hpp"
#include "tests/records/record_store_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RecordStoreTest;

// A paused 9 x 9 game on a finished answer, with a selected cell, a mistake and one entry.
PlayData PausedGame()
{
    // Every part of this game must pass the load's checks, because the tests below damage one
    // thing at a time and expect only that to be reported.
    PlayData play;
    play.difficulty = SudoDifficulty::Normal;
    Grid puzzle(9), answer(9);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Row r is 1 to 9 shifted by r * 3 + r / 3. The rows start with 1, 4, 7, then 2, 5, 8,
            // then 3, 6, 9, so no number repeats in a row, column or box. Row 3, for example, has
            // shift 10 % 9 = 1 and starts with 2.
            answer.At(r, c) = (r * 3 + r / 3 + c) % 9 + 1;
            // Givens lie like the dark squares of a chessboard: cells with an even row plus column
            // keep their number, the others are stored as 0.
            puzzle.At(r, c) = (r + c) % 2 == 0 ? answer.At(r, c) : 0;
        }
    }
    play.SetResourceTable(puzzle);
    play.SetRightTable(answer);
    // Row 0, column 1 has an odd sum and so is no given; the entry is the right number, 2.
    play.ChangePlayTable(0, 1, answer.At(0, 1));
    play.current_sudo = Sudo(2, 3, 0, {});
    play.real_error_number = 1;
    play.trick = 95.5F;
    play.score = 230;
    play.gameState = GameState::Pause;
    return play;
}

// The values differ from the defaults where a case below damages them, so a member that was reset
// can be told from one that was kept.
GameData Returning()
{
    GameData data;
    data.first_open_time = Date(2026, 11, 2);
    data.theme = Theme::Night;
    data.font = FontType::Max;
    data.currentPlayData = PausedGame();
    DateChallengeData day;
    day.challenge_date = Date(2026, 12, 1);
    day.playData = PausedGame();
    day.playData.gameState = GameState::Success;
    data.challengeData.challenge_list = {day};
    data.challengeData.current_chanllenge_date = Date(2026, 12, 1);
    return data;
}

// Turns a reported name into a place in the JSON: "challengeData.challenge_list.0.challenge_date"
// becomes "/challengeData/challenge_list/0/challenge_date". This works because no member name
// contains a dot.
Json::json_pointer PointerOf(std::string path)
{
    std::replace(path.begin(), path.end(), '.', '/');
    return Json::json_pointer("/" + path);
}

// Each call of Load is a complete start of the game on a damaged text. The store outlives Restart,
// so the cases of one test share it and the originals kept by earlier cases are still there.
class ImpossibleValuesTest : public RecordStoreTest {
protected:
    // Stores `json`, reads it as a restart would, and checks the report and the kept copy.
    const GameData& Load(const Json& json, const std::vector<std::string>& reset)
    {
        const std::string text = json.dump();
        store.Set(GameData::DataKey(), text);
        Restart();
        // The record is asked for before the report is looked at, so that the report describes
        // this load and not an earlier one.
        const GameData& data = GameData::Instance();
        const LoadReport& report = GameData::LastLoad();
        EXPECT_EQ(report.outcome, LoadOutcome::KeptAside);
        EXPECT_TRUE(report.salvaged);
        EXPECT_EQ(report.reset_members, reset);
        // The key is taken from the report and not from UnreadableKey, since one test loads many
        // damaged texts into the same store.
        EXPECT_EQ(store.Get(report.kept_under), text) << "the original is kept as it was";
        return data;
    }
};

TEST_F(ImpossibleValuesTest, EachTakesItsDefaultAndEverythingElseIsKept)
{
    // A date or a cell is reset as a unit. Month 13 also costs the year and day beside it, because
    // the remaining parts would name a day that was never stored.
    const Json noDate = RecordToJson(Date{});
    const Json noCell = RecordToJson(Sudo{});
    // Usually one value is damaged. 30 February needs two, as month 2 and day 30 are each possible
    // alone and only the pair is not.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, Json>> stored;  // (JSON pointer, value) put into the record
        const char* reset;                                 // the member that takes its default
        Json fallback;                                     // that default, as stored
    } cases[] = {
        {"theme -5", {{"/theme", -5}}, "theme", 0},
        {"theme 3", {{"/theme", 3}}, "theme", 0},
        {"font 999", {{"/font", 999}}, "font", 1},
        {"mistakes -1", {{"/currentPlayData/real_error_number", -1}}, "currentPlayData.real_error_number", 0},
        {"forgiven mistakes -3",
         {{"/currentPlayData/ad_save_error_number", -3}},
         "currentPlayData.ad_save_error_number",
         0},
        {"score -40", {{"/currentPlayData/score", -40}}, "currentPlayData.score", 0},
        {"hints -1", {{"/currentPlayData/hint_number", -1}}, "currentPlayData.hint_number", 0},
        {"time -2 s", {{"/currentPlayData/trick", -2.0}}, "currentPlayData.trick", 0},
        {"selected row 50", {{"/currentPlayData/current_sudo/row", 50}}, "currentPlayData.current_sudo", noCell},
        {"selected column -1", {{"/currentPlayData/current_sudo/col", -1}}, "currentPlayData.current_sudo", noCell},
        {"a day's game with mistakes -1",
         {{"/challengeData/challenge_list/0/playData/real_error_number", -1}},
         "challengeData.challenge_list.0.playData.real_error_number",
         0},
        {"challenge year -1",
         {{"/challengeData/challenge_list/0/challenge_date/year", -1}},
         "challengeData.challenge_list.0.challenge_date",
         noDate},
        {"challenge month 13",
         {{"/challengeData/challenge_list/0/challenge_date/month", 13}},
         "challengeData.challenge_list.0.challenge_date",
         noDate},
        {"challenge day 99",
         {{"/challengeData/challenge_list/0/challenge_date/day", 99}},
         "challengeData.challenge_list.0.challenge_date",
         noDate},
        {"30 February",
         {{"/challengeData/challenge_list/0/challenge_date/month", 2},
          {"/challengeData/challenge_list/0/challenge_date/day", 30}},
         "challengeData.challenge_list.0.challenge_date",
         noDate},
        {"current challenge month 0",
         {{"/challengeData/current_chanllenge_date/month", 0}},
         "challengeData.current_chanllenge_date",
         noDate},
    };
    const Json returning = RecordToJson(Returning());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps the damage of one from adding to the next.
        Json json = returning;
        for (const auto& [pointer, value] : c.stored) json[Json::json_pointer(pointer)] = value;
        const GameData& data = Load(json, {c.reset});
        // The reset member can lie above the damaged value: "/currentPlayData/current_sudo/row" is
        // changed, but "currentPlayData.current_sudo" is what gets compared and put back.
        const Json::json_pointer at = PointerOf(c.reset);
        Json back = RecordToJson(data);
        EXPECT_EQ(back[at], c.fallback);
        // With the returning player's value put back, nothing else differs.
        back[at] = returning[at];
        EXPECT_EQ(back, returning);
    }
}

TEST_F(ImpossibleValuesTest, AGameThatFailsItsCheckIsDealtAnewAndItsOriginalKept)
{
    // These damages change the size of a table, a cell's place or number, the answer or the state.
    // A board is of use only when its parts agree, so the report names the whole game and not the
    // member that was damaged.
    const struct {
        const char* name;
        std::function<void(Json&)> damage;
    } cases[] = {
        {"80 puzzle cells", [](Json& game) { game["resource_table"].erase(80); }},
        {"5,000 puzzle cells",
         [](Json& game) {
             while (game["resource_table"].size() < 5000) game["resource_table"].push_back(game["resource_table"][0]);
         }},
        {"a cell on row 99", [](Json& game) { game["resource_table"][4]["row"] = 99; }},
        {"a number 10", [](Json& game) { game["play_table"][0]["number"] = 10; }},
        {"an answer of all 1s, puzzle empty",
         [](Json& game) {
             // Emptying the puzzle as well removes the clash between givens and answer, so the
             // check cannot rely on that clash to notice the repeated 1s.
             for (Json& cell : game["right_table"]) cell["number"] = 1;
             for (Json& cell : game["resource_table"]) cell["number"] = 0;
         }},
        {"state 99", [](Json& game) { game["gameState"] = 99; }},
        {"state -1", [](Json& game) { game["gameState"] = -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json json = RecordToJson(Returning());
        c.damage(json["currentPlayData"]);
        const GameData& data = Load(json, {"currentPlayData"});
        // The stored state was Pause, which would offer to continue the game; Showing makes it be
        // dealt anew.
        EXPECT_EQ(data.currentPlayData.gameState, GameState::Showing) << "no Continue on a broken board";
        EXPECT_EQ(data.theme, Theme::Night);
        // The challenge day holds a game of its own, and damage to the free game must not reach
        // it.
        EXPECT_EQ(data.challengeData.challenge_list.at(0).playData.gameState, GameState::Success);
        // The next save writes the game set back; the kept original is never written over.
        const std::string kept = GameData::LastLoad().kept_under;
        // The original is read before saving, to compare with what is under the key after the save
        // and the second load.
        const auto original = store.Get(kept);
        ASSERT_TRUE(data.SaveData());
        Restart();
        GameData::Instance();
        // The saved text holds the repaired game, so this load finds nothing to reset. Were the
        // repair kept in memory only, each start would report the same damage again.
        EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::Loaded);
        EXPECT_EQ(store.Get(kept), original);
    }
}

TEST_F(ImpossibleValuesTest, ARecordAsEveryVersionWritesItIsLoadedUntouched)
{
    // This is the counterpart to the damaged cases: the same record, undamaged, must pass each
    // check, or players would lose good games to a rule that is too strict.
    store.Set(GameData::DataKey(), WriteRecordText(Returning()));
    const GameData& data = GameData::Instance();
    EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(GameData::LastLoad().reset_members.empty());
    EXPECT_FALSE(store.Get(GameData::UnreadableKey()));
    EXPECT_EQ(RecordToJson(data), RecordToJson(Returning()));
}

}  // namespace
}  // namespace Zelto::Sudoku
