// Whole games without a view: played to the win, and what starting, restarting and winning count.
#include <gtest/gtest.h>

#include "tests/rules/rules_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RulesTest;

// Plays complete games through the rules and checks what is counted around them: wins, starts,
// lost games, and the separate records of the free game and of each challenge day. The statistics,
// the play record and the challenge list are shared instances, so the tests read results there
// after acting through `rules`. A start, a restart or a reload changes the record only; the rules
// have to be built over it again before the next move.
std::vector<CellPos> EveryThirdCell(int side)
{
    std::vector<CellPos> holes;
    // Counts cells row by row, so side 9 gives 27 holes, all in columns 0, 3 and 6: (0,0), (0,3),
    // (0,6), (1,0) and so on to (8,6).
    for (int i = 0; i < side * side; i += 3) holes.push_back({i / side, i % side});
    return holes;
}

TEST_F(RulesTest, AGameIsPlayedToTheWinWithNotesUndoHintsAMistakeAndASecondChance)
{
    const auto holes = EveryThirdCell(9);
    Deal(holes);
    // Lists Normal by hand, so that the win can be seen to take it off the list again.
    GameData::Instance().statisticsData.AddDifficulty(SudoDifficulty::Normal);
    std::int32_t score = 0;
    bool solved = false;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const CellPos pos = holes[i];
        // One tick per hole, before anything can fail the game, makes 27 * 0.25 = 6.75 seconds in
        // the end.
        rules->Tick(0.25f);
        if (i == 1) {  // a note, then the number over it
            rules->SelectCell(pos);
            rules->ToggleNoteMode();
            rules->ClickNumberKey(Right(pos) - 1);
            rules->ToggleNoteMode();
        }
        if (i == 2) {  // three mistakes, a second chance
            for (int m = 0; m < 3; ++m) {
                const MoveResult wrong = Enter(pos, Wrong(pos));
                EXPECT_TRUE(wrong.mistake);
                // The third mistake fails the game, after which moves are refused, so only the
                // first two are erased here.
                if (!wrong.failed) rules->Erase();
            }
            ASSERT_EQ(play().gameState, GameState::Failed);
            // The second chance must return the game to play, or the correct entry below would be
            // refused.
            score += rules->SecondChance().score_change;
        }
        if (i == 3) {  // an entry taken back
            score += Enter(pos, Right(pos)).score_change;
            // Entry and undo cancel out in the sum, and the same cell is then filled again below.
            score += rules->Undo().score_change;
        }
        MoveResult entry;
        if (i == 4) {
            rules->SelectCell(pos);
            // The only hint of a new game goes here, so none is left at the end.
            entry = rules->Hint();
        } else {
            entry = Enter(pos, Right(pos));
        }
        EXPECT_FALSE(entry.mistake);
        score += entry.score_change;
        solved = entry.solved;
        // Only the entry into the last hole may report the win.
        EXPECT_EQ(solved, i + 1 == holes.size());
    }
    ASSERT_TRUE(solved);
    EXPECT_EQ(play().gameState, GameState::Success);
    // A view that adds up the reported changes must arrive at the stored score, win bonuses
    // included.
    EXPECT_EQ(play().score, score);
    EXPECT_EQ(play().hint_number, 0);
    EXPECT_FLOAT_EQ(play().trick, 0.25f * static_cast<float>(holes.size()));

    const StatisticsData& stats = GameData::Instance().statisticsData;
    EXPECT_TRUE(stats.difficulties.empty());
    const DifficultyStatisc& normal = stats.statiscs.at(0);
    EXPECT_EQ(normal.difficulty, SudoDifficulty::Normal);
    EXPECT_EQ(normal.start_count, 1);
    EXPECT_EQ(normal.win_count, 1);
    // The first win of this difficulty, so its score and time are the best ones.
    EXPECT_EQ(normal.best_score, score);
    EXPECT_EQ(normal.best_time, play().trick);
    // The three mistakes keep this win out of the games without error.
    EXPECT_EQ(normal.no_error_count, 0);
    EXPECT_FALSE(rules->ClickNumberKey(0).acted);  // a won game takes no more moves
}

TEST_F(RulesTest, ACorrectEntryReportsTheUnitsItCompletedForTheAnimation)
{
    // (1,1) is the other hole in the block of (0,0), so row and column are completed and the block
    // is not.
    Deal({{0, 0}, {1, 1}, {8, 8}});
    const MoveResult entry = Enter({0, 0}, Right({0, 0}));
    ASSERT_TRUE(entry.completion.has_value());
    // Eight is one less than the nine cells of a unit.
    EXPECT_EQ(entry.completion->row.size(), 8u);
    EXPECT_EQ(entry.completion->col.size(), 8u);
    EXPECT_TRUE(entry.completion->block.empty());
    EXPECT_FALSE(Enter({1, 1}, Wrong({1, 1})).completion.has_value());
}

TEST_F(RulesTest, ADailyChallengeWinCountsUnderChallenge)
{
    // The day has to be chosen before the deal, because the Challenge game is played in the record
    // of the current day.
    ChallengeData::Instance().SetCurrentChallenge(Date(2021, 3, 10));
    Deal({{0, 0}}, SudoDifficulty::Challenge);
    EXPECT_EQ(&play(), &ChallengeData::Instance().CurrentChallenge()->playData);
    EXPECT_TRUE(Enter({0, 0}, Right({0, 0})).solved);
    EXPECT_EQ(ChallengeData::Instance().CurrentChallenge()->playData.gameState, GameState::Success);
    EXPECT_EQ(StatisticsData::Instance().GetStatisc(SudoDifficulty::Challenge).win_count, 1);
    // The free game has its own record, which the challenge must leave untouched.
    EXPECT_EQ(GameData::Instance().currentPlayData.gameState, GameState::Showing);
}

TEST_F(RulesTest, AWonChallengeDayDropsItsUndoStepsWhileAnUnfinishedDayResumesWithThem)
{
    ChallengeData& challenges = ChallengeData::Instance();
    challenges.SetCurrentChallenge(Date(2021, 3, 10));
    Deal({{0, 0}, {1, 1}, {2, 2}}, SudoDifficulty::Challenge);
    rules->SelectCell({1, 1});
    rules->ToggleNoteMode();
    rules->ClickNumberKey(Right({1, 1}) - 1);
    rules->ToggleNoteMode();
    Enter({1, 1}, Right({1, 1}));
    Enter({2, 2}, Right({2, 2}));
    // The note and two entries. This makes sure there are steps to drop when the next entry wins.
    ASSERT_GE(play().steps.size(), 3u);
    ASSERT_TRUE(Enter({0, 0}, Right({0, 0})).solved);
    EXPECT_TRUE(challenges.CurrentChallenge()->playData.steps.empty());

    challenges.SetCurrentChallenge(Date(2021, 3, 11));
    Deal({{0, 0}, {1, 1}}, SudoDifficulty::Challenge);
    Enter({1, 1}, Right({1, 1}));
    // The day is saved while paused; its one step must still be there after the reload.
    rules->ChangeGameState(GameState::Pause);
    ASSERT_TRUE(GameData::Instance().SaveData());
    EXPECT_NE(store.Read(GameData::DataKey()).text.find(R"("steps":[])"), std::string::npos)
        << "the won day's member stays, empty";

    Restart();
    PlayData::SetInstance(SudoDifficulty::Challenge);
    const auto& days = ChallengeData::Instance().challenge_list;
    ASSERT_EQ(days.size(), 2u);
    EXPECT_TRUE(days[0].playData.steps.empty());
    EXPECT_EQ(days[0].playData.gameState, GameState::Success);
    ASSERT_EQ(&play(), &days[1].playData);
    EXPECT_EQ(play().steps.size(), 1u);
    // Also sets the state back to playing, without which the undo below would be refused.
    Build();
    EXPECT_TRUE(rules->Undo().acted);
    EXPECT_EQ(Shown({1, 1}), 0) << "the unfinished day's entry is taken back after the restart";
}

// One way to leave a game and begin the next, with whether the game left behind counts as lost.
struct StartCase {
    const char* name;
    SudoDifficulty last;   // the game opened before
    GameState free_state;  // the free game's state then
    bool restart;          // restart instead of a new Easy game
    bool counted_lost;
};

class StartBookkeeping : public RulesTest, public ::testing::WithParamInterface<StartCase> {};

// Deals a Hard game, forces the state and difficulty the case describes, then starts or restarts
// and compares the counters.
TEST_P(StartBookkeeping, CountsThePreviousGameAndTheStart)
{
    const StartCase& c = GetParam();
    GameData& game = GameData::Instance();
    game.Init(FixedClock(Date(2021, 3, 10)));
    Deal({{0, 0}, {8, 8}}, SudoDifficulty::Hard);
    // Has to come before `SetInstance`, after which `play()` may be the challenge's record and no
    // longer the free game's.
    play().gameState = c.free_state;
    game.last_difficulty = c.last;
    PlayData::SetInstance(c.last);
    // A copy: the start below changes the counters, and the checks compare against the old values.
    const DifficultyStatisc before = game.statisticsData.GetStatisc(c.last);

    const StartReport report = c.restart
                                   ? RestartGame()
                                   : StartNewGame(SudoDifficulty::Easy, Testing::SolvedGrid(9), Testing::SolvedGrid(9));
    EXPECT_EQ(report.counted_unfinished, c.counted_lost);
    // The deal above was the first start and this is the second, whatever the difficulty.
    EXPECT_EQ(report.play_count, 2);
    const DifficultyStatisc& last = game.statisticsData.GetStatisc(c.last);
    EXPECT_EQ(last.play_count - before.play_count, c.counted_lost ? 1 : 0);
    EXPECT_EQ(game.statisticsData.ReduceDifficulty(c.last), false);
    EXPECT_EQ(std::count(game.statisticsData.difficulties.begin(), game.statisticsData.difficulties.end(), c.last),
              c.counted_lost ? 1 : 0);
    const SudoDifficulty started = c.restart ? c.last : SudoDifficulty::Easy;
    // A restart raises the counter of the same difficulty from 1 to 2, so the old value is taken
    // off; Easy has no earlier start, and its count is used as it is.
    EXPECT_EQ(game.statisticsData.GetStatisc(started).start_count - (started == c.last ? before.start_count : 0), 1);
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Showing);
    EXPECT_EQ(PlayData::Instance().hint_number, 1);
}

// A game counts as lost if it was being played, paused or failed. A won game, one still in the
// Showing state, and a challenge left for a free game do not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartBookkeeping,
    ::testing::Values(StartCase{"NewAfterAnUnfinishedGame", SudoDifficulty::Hard, GameState::Playing, false, true},
                      StartCase{"NewAfterAFailedGame", SudoDifficulty::Hard, GameState::Failed, false, true},
                      StartCase{"NewAfterAWin", SudoDifficulty::Hard, GameState::Success, false, false},
                      StartCase{"NewOnAFreshRecord", SudoDifficulty::Hard, GameState::Showing, false, false},
                      StartCase{"NewAfterAChallenge", SudoDifficulty::Challenge, GameState::Playing, false, false},
                      StartCase{"RestartCountsTheAttemptAsLost", SudoDifficulty::Hard, GameState::Pause, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, ContinuingAGameWritesNothing)
{
    Deal({{0, 0}, {8, 8}});
    Enter({0, 0}, Wrong({0, 0}));
    play().trick = 75.9f;
    // The whole record as text, so that a change to any written member while building the rules
    // would show.
    const std::string before = WriteRecordText(GameData::Instance());
    Build();
    EXPECT_EQ(WriteRecordText(GameData::Instance()), before);
    EXPECT_EQ(rules->selected(), (CellPos{0, 0}));
    EXPECT_EQ(Shown({0, 0}), Wrong({0, 0}));
    EXPECT_TRUE(rules->IsWrong({0, 0}));
}

TEST_F(RulesTest, ARestartPlaysTheSamePuzzleFromTheBeginning)
{
    Deal({{0, 0}, {8, 8}});
    // A copy, so that the comparison below is with the puzzle as it was before the restart.
    const auto puzzle = play().resource_table;
    Enter({0, 0}, Right({0, 0}));
    play().trick = 40;
    RestartGame();
    // The old rules object was built over the game before the restart, so a new one is needed to
    // show the reset board.
    Build();
    EXPECT_EQ(play().resource_table, puzzle);
    EXPECT_EQ(Shown({0, 0}), 0);
    EXPECT_EQ(play().score, 0);
    EXPECT_EQ(play().trick, 0.0f);
    EXPECT_TRUE(play().steps.empty());
    // The deal and the restart each count as a start.
    EXPECT_EQ(StatisticsData::Instance().GetStatisc(SudoDifficulty::Normal).start_count, 2);
}

}  // namespace
}  // namespace Zelto::Sudoku
