// The root record in the store: first start, completion, old records, unreadable and broken texts.
#include <gtest/gtest.h>

#include "records/plain/clock.hpp"
#include "records/root/game_data.hpp"
#include "tests/records/record_store_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RecordStoreTest;

// Checks how the process-wide record behaves from load through Init and changes to saving, against
// the fixture's in-memory store. Most tests put a JSON text under GameData::DataKey, let Instance
// load it, then compare the members, LastLoad and the texts left in the store. The record is read
// once and then kept, so a text placed after a load shows up only after Restart. GameInProgress
// builds the longer texts by writing a separate GameData object, which leaves the shared record
// alone. The board test at the end needs no store and works on PlayData directly.
const FixedClock kMarch10{Date(2021, 3, 10)};

TEST_F(RecordStoreTest, AnEmptyStoreGivesAFreshRecordUntilInitMarksTheFirstStart)
{
    // LastLoad describes a load that has happened, so Instance has to be called before the outcome
    // is checked.
    GameData& data = GameData::Instance();
    EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::Fresh);
    EXPECT_TRUE(data.has_show_rule);
    EXPECT_EQ(data.font, FontType::Normal);
    EXPECT_FALSE(data.NewPlayer);

    // With no first date in the record, Init takes the clock's day as the first start. It sets
    // NewPlayer and turns has_show_rule from its default true to false.
    data.Init(kMarch10);
    EXPECT_EQ(data.first_open_time, Date(2021, 3, 10));
    EXPECT_FALSE(data.has_show_rule);
    EXPECT_TRUE(data.NewPlayer);
    EXPECT_EQ(data.setData, SetData{});
    EXPECT_EQ(data.currentPlayData.gameState, GameState::Showing);
}

TEST_F(RecordStoreTest, TheRecordIsStoredUnderItsKeyAndReadOnlyOnce)
{
    EXPECT_EQ(GameData::DataKey(), "Zelto_GameData_Key");
    GameData::Instance().PlayCount = 3;
    ASSERT_TRUE(GameData::Instance().SaveData());
    // Writing past the loaded record makes the two sources distinguishable: 3 is in memory, 9 is
    // in the store. The 9 can appear only through a new read.
    store.Set(GameData::DataKey(), R"({"PlayCount":9})");
    EXPECT_EQ(GameData::Instance().PlayCount, 3);  // not read again during the run

    Restart();
    EXPECT_EQ(GameData::Instance().PlayCount, 9);
    EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::Loaded);
}

TEST_F(RecordStoreTest, AStoredRecordWithoutAFirstDateIsAFirstStartAgain)
{
    // A date of all zeros counts as no date. The record loads, yet Init still runs its first-start
    // branch and turns the stored has_show_rule from true to false.
    store.Set(GameData::DataKey(), R"({"first_open_time":{"year":0,"month":0,"day":0},"has_show_rule":true})");
    GameData::Instance().Init(kMarch10);
    EXPECT_FALSE(GameData::Instance().has_show_rule);
    EXPECT_TRUE(GameData::Instance().NewPlayer);
}

TEST_F(RecordStoreTest, AnOldRecordWithoutNewPlayerNeverCountsPlays)
{
    // The text has a first date, so Init skips the first-start work and NewPlayer keeps its
    // default false. AddPlayCount then leaves PlayCount at 0, and has_show_rule, also missing from
    // the text, stays at its default true.
    store.Set(GameData::DataKey(), R"({"first_open_time":{"year":2020,"month":1,"day":2}})");
    GameData& data = GameData::Instance();
    data.Init(kMarch10);
    data.AddPlayCount();
    EXPECT_FALSE(data.NewPlayer);
    EXPECT_EQ(data.PlayCount, 0);
    EXPECT_TRUE(data.has_show_rule);
    EXPECT_EQ(data.first_open_time, Date(2020, 1, 2));
}

TEST_F(RecordStoreTest, ANewPlayerCountsEveryStart)
{
    GameData& data = GameData::Instance();
    // Init on an empty store is what sets NewPlayer. Without that flag the two calls below would
    // leave PlayCount at 0.
    data.Init(kMarch10);
    data.AddPlayCount();
    data.AddPlayCount();
    EXPECT_EQ(data.PlayCount, 2);
}

TEST_F(RecordStoreTest, SettingsBeforeInitHaveTheirDefaultsAndInitLeavesThemAlone)
{
    // The settings are reached here before the record has been initialised, and the change must
    // survive the first-start branch that Init takes on an empty store.
    SetData::Instance().voice = false;
    GameData::Instance().Init(kMarch10);
    EXPECT_FALSE(SetData::Instance().voice);
    EXPECT_TRUE(SetData::Instance().next_show_error);
    EXPECT_FALSE(SetData::Instance().screen_sleep);
}

TEST_F(RecordStoreTest, ASettingChangedWithoutASaveIsLostAtTheNextStart)
{
    // The save stores timer with its default true. The change after it exists only in memory, so
    // the reload brings back true.
    GameData::Instance().SaveData();
    SetData::Instance().timer = false;
    Restart();
    EXPECT_TRUE(SetData::Instance().timer);
}

TEST_F(RecordStoreTest, AnUnreadableRecordIsKeptAsideAndNeverOverwritten)
{
    // This is well-formed JSON, but PlayCount holds a string where a number belongs, so the whole
    // text is refused as a record. The extra member stands for content that would be lost if the
    // text were simply overwritten.
    const std::string damaged = R"({"PlayCount":"seven", "precious": true})";
    store.Set(GameData::DataKey(), damaged);
    EXPECT_EQ(GameData::Instance().PlayCount, 0);
    EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::KeptAside);
    EXPECT_EQ(GameData::LastLoad().kept_under, "Zelto_GameData_Key.unreadable");
    EXPECT_EQ(store.Get("Zelto_GameData_Key.unreadable"), damaged);

    // Saving is allowed here because the damaged text already has a copy under another key. The
    // save replaces the text under the main key and must leave that copy as it was.
    ASSERT_TRUE(GameData::Instance().SaveData());
    EXPECT_EQ(store.Get("Zelto_GameData_Key.unreadable"), damaged);

    // A later, different damage is kept beside the first copy, not over it.
    store.Set(GameData::DataKey(), "{truncated");
    Restart();
    // The returned record is not needed. The call makes the load happen, so that LastLoad and the
    // second copy can be checked.
    GameData::Instance();
    EXPECT_EQ(GameData::LastLoad().kept_under, "Zelto_GameData_Key.unreadable.2");
    EXPECT_EQ(store.Get("Zelto_GameData_Key.unreadable"), damaged);
    EXPECT_EQ(store.Get("Zelto_GameData_Key.unreadable.2"), "{truncated");
}

TEST_F(RecordStoreTest, TheSameDamageSeenTwiceIsKeptOnce)
{
    store.Set(GameData::DataKey(), "{truncated");
    GameData::Instance();
    // Nothing was saved in between, so the second load meets the same text under the main key. It
    // finds an equal copy already kept and reports that key instead of making a second one.
    Restart();
    GameData::Instance();
    EXPECT_EQ(GameData::LastLoad().kept_under, "Zelto_GameData_Key.unreadable");
    EXPECT_FALSE(store.Get("Zelto_GameData_Key.unreadable.2").has_value());
}

TEST_F(RecordStoreTest, WhenTheCopyCannotBeWrittenSavingIsRefused)
{
    store.Set(GameData::DataKey(), "{truncated");
    // The switch comes after Set, which would otherwise fail to place the damaged text.
    store.fail_writes = true;
    GameData::Instance();
    EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::NotKeptAside);
    // Writes work again from here, so the refusal below comes from the remembered load outcome and
    // not from the store. Saving now would destroy the only copy of the damaged text.
    store.fail_writes = false;
    EXPECT_FALSE(GameData::Instance().SaveData());
    EXPECT_EQ(store.Get(GameData::DataKey()), "{truncated");
}

TEST_F(RecordStoreTest, AFailedWriteIsReported)
{
    store.fail_writes = true;
    EXPECT_FALSE(GameData::Instance().SaveData());
    // Without a store there is nowhere to write, and SaveData reports that with the same false as
    // a failed write.
    GameData::UseStore(nullptr);
    EXPECT_FALSE(GameData::Instance().SaveData());
}

// A 9 x 9 game in progress whose tables can be cut to make it broken, with `steps` undo steps.
std::string GameInProgress(int resource_cells, int right_cells, GameState state, int steps = 0)
{
    PlayData play;
    play.difficulty = SudoDifficulty::Normal;
    Grid puzzle(9), answer(9);
    for (int r = 0; r < 9; ++r) {
        // The formula gives a valid solution: a row shifts the numbers by 3, and a band of three
        // rows by 1 more. Column 0 therefore starts 1, 4, 7, then 2 in row 3.
        for (int c = 0; c < 9; ++c) answer.At(r, c) = (r * 3 + r / 3 + c) % 9 + 1;
    }
    play.SetResourceTable(puzzle);
    play.SetRightTable(answer);
    // The cut has to follow the two Set calls, which fill the tables. A count of 81 leaves a table
    // whole, 80 drops its last cell and 0 empties it.
    play.resource_table.resize(static_cast<std::size_t>(resource_cells));
    play.right_table.resize(static_cast<std::size_t>(right_cells));
    // The steps walk the cells row by row, so 3 steps touch (0,0), (0,1) and (0,2).
    for (int i = 0; i < steps; ++i) play.AddStep(SudoStep(Sudo(i / 9, i % 9, 0, std::vector<std::int32_t>(9, 0))));
    play.gameState = state;
    play.score = 120;
    GameData data;
    data.currentPlayData = play;
    // The same game is stored twice, as the current one and as the only daily challenge, so one
    // text tests the board check in both places.
    data.challengeData.challenge_list.push_back(DateChallengeData{Date(2021, 3, 9), play});
    data.PlayCount = 4;
    return WriteRecordText(data);
}

TEST_F(RecordStoreTest, GamesLackingCellsAreDealtAnewAndTheRestOfTheRecordStays)
{
    struct Case {
        int resource_cells, right_cells;
        GameState state, expected;
    };
    // Only a game that can still be played needs its cells. Playing with 80 and Pause with 3 go
    // back to Showing, while Success and Failed keep their state with empty tables.
    for (const Case& c :
         {Case{81, 81, GameState::Playing, GameState::Playing}, Case{80, 81, GameState::Playing, GameState::Showing},
          Case{81, 3, GameState::Pause, GameState::Showing}, Case{0, 0, GameState::Success, GameState::Success},
          Case{0, 0, GameState::Failed, GameState::Failed}}) {
        store.Set(GameData::DataKey(), GameInProgress(c.resource_cells, c.right_cells, c.state));
        Restart();
        const GameData& data = GameData::Instance();
        EXPECT_EQ(data.currentPlayData.gameState, c.expected) << c.resource_cells << "/" << c.right_cells;
        EXPECT_EQ(data.challengeData.challenge_list.at(0).playData.gameState, c.expected);
        // A reset game is named by its path in the record, with the list index as one part. An
        // unchanged state means that nothing may be listed.
        const std::vector<std::string> reset = c.state == c.expected
                                                   ? std::vector<std::string>{}
                                                   : std::vector<std::string>{
                                                         "currentPlayData", "challengeData.challenge_list.0.playData"};
        EXPECT_EQ(GameData::LastLoad().reset_members, reset);
        // The score of 120 survives even in the games that are reset.
        EXPECT_EQ(data.currentPlayData.score, 120);
        EXPECT_EQ(data.PlayCount, 4);
    }
}

// Earlier versions kept a won game's whole undo history; it is dropped when the record is read,
// so the next save writes the record without it. Every other game keeps its steps.
TEST_F(RecordStoreTest, WonGamesStoredWithTheirUndoStepsDropThemOnLoad)
{
    const std::pair<GameState, const char*> states[] = {{GameState::Success, "won"},
                                                        {GameState::Playing, "playing"},
                                                        {GameState::Pause, "paused"},
                                                        {GameState::Failed, "failed"},
                                                        {GameState::Showing, "not started"}};
    for (const auto& [state, name] : states) {
        SCOPED_TRACE(name);
        store.Set(GameData::DataKey(), GameInProgress(81, 81, state, 3));
        Restart();
        const GameData& data = GameData::Instance();
        // Three steps go into the text for each state, and only the won game comes back with none.
        const std::size_t kept = state == GameState::Success ? 0 : 3;
        EXPECT_EQ(data.currentPlayData.steps.size(), kept);
        EXPECT_EQ(data.challengeData.challenge_list.at(0).playData.steps.size(), kept);
        EXPECT_EQ(data.challengeData.challenge_list.at(0).playData.gameState, state);
        EXPECT_EQ(GameData::LastLoad().outcome, LoadOutcome::Loaded) << "nothing a player had is lost";
        ASSERT_TRUE(data.SaveData());
        const std::string saved = store.Read(GameData::DataKey()).text;
        // The name effect_sudos occurs in the text only where a step is written, so its absence
        // shows that both stored copies of the won game were saved without steps.
        EXPECT_EQ(saved.find("effect_sudos") == std::string::npos, state == GameState::Success);
        EXPECT_EQ(saved.find(R"("steps":[])") != std::string::npos, state == GameState::Success)
            << "the member stays, empty";
    }
}

TEST(PlayDataBoard, CellsOffTheBoardOrGivensAgainstTheAnswerMakeItIncomplete)
{
    PlayData play;
    play.difficulty = SudoDifficulty::Infant;
    Grid answer(6);
    for (int r = 0; r < 6; ++r) {
        // The 6 x 6 counterpart of the formula above: a row shifts by 3, a pair of rows by 1 more,
        // so column 0 starts 1, 4, 2, 5.
        for (int c = 0; c < 6; ++c) answer.At(r, c) = (r * 3 + r / 2 + c) % 6 + 1;
    }
    play.SetRightTable(answer);
    play.SetResourceTable(Grid(6));
    // The board is complete before the copies are made, so a refusal below can come only from the
    // one change made to that copy.
    ASSERT_TRUE(play.HasCompleteBoard());

    PlayData off_board = play;
    // Rows run from 0 to 5 on this board, so row 6 is just outside. The next copy does the same
    // for numbers, with 7 where 6 is the highest.
    off_board.play_table.emplace_back(6, 0, 1);
    PlayData too_big = play;
    too_big.error_sudos.emplace_back(0, 0, 7);
    PlayData wrong_given = play;
    // The result differs from the answer but stays within 1 to 6: an answer of 1 gives 2, and 6
    // gives 1. The given is thus refused for contradicting the answer, not for its range.
    wrong_given.resource_table[0].number = answer.At(0, 0) % 6 + 1;
    PlayData twice = play;
    // The table keeps its length, so counting the entries would not notice that one is repeated
    // and another is gone.
    twice.right_table[1] = twice.right_table[0];
    PlayData bad_step = play;
    bad_step.steps.emplace_back(Sudo(-1, 0, 0));
    for (const PlayData* broken : {&off_board, &too_big, &wrong_given, &twice, &bad_step}) {
        EXPECT_FALSE(broken->HasCompleteBoard());
    }
}

}  // namespace
}  // namespace Zelto::Sudoku
