// Points of entries, the win bonuses, the clamp at 0 and the clock.
#include <gtest/gtest.h>

#include "rules/scoring.hpp"
#include "tests/rules/rules_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RulesTest;

// Checks the points an entry earns, their return on erase, the bonuses of a win, and the clock
// that feeds the time bonus. An entry is worth 10 plus 150 for each row, column or block it
// completes, and the holes of a case decide which of them it can complete. The changes a move
// reports must match what happens to the stored score, also where that score stops at 0.
struct ScoreCase {
    const char* name;
    std::vector<CellPos> holes;  // (0,0) is where the entry goes
    std::vector<CellPos> wrong;  // holes that get a wrong entry first
    std::int32_t points;
};

class EntryScore : public RulesTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(EntryScore, EarnsTenAndAHundredFiftyPerUnitCompleted)
{
    const ScoreCase& c = GetParam();
    Deal(c.holes);
    // Done before `before` is read, so that only the correct entry is measured.
    for (const CellPos pos : c.wrong) Enter(pos, Wrong(pos));
    const std::int32_t before = play().score;
    const MoveResult entry = Enter({0, 0}, Right({0, 0}));
    EXPECT_FALSE(entry.mistake);
    EXPECT_EQ(entry.score_change, c.points);
    EXPECT_EQ(play().score, before + c.points);

    // Erasing it takes the same back.
    play().score += 5;
    // The 5 extra points show that an erase subtracts the entry's worth and does not put back an
    // earlier total.
    const MoveResult erase = rules->Erase();
    EXPECT_EQ(erase.score_change, -c.points);
    EXPECT_EQ(play().score, before + 5);
}

// (0,1) keeps row and block open, (1,0) column and block, (1,1) only the block. In the last case
// (0,5) is filled with 7 instead of 6, so the row does not count: 10 + 2 * 150 = 310. (8,8) shares
// no unit with (0,0) and holds off the win bonuses.
INSTANTIATE_TEST_SUITE_P(Units, EntryScore,
                         ::testing::Values(ScoreCase{"NoUnit", {{0, 0}, {0, 1}, {1, 0}, {8, 8}}, {}, 10},
                                           ScoreCase{"RowOnly", {{0, 0}, {1, 0}, {8, 8}}, {}, 160},
                                           ScoreCase{"RowAndColumn", {{0, 0}, {1, 1}, {8, 8}}, {}, 310},
                                           ScoreCase{"RowColumnAndBlock", {{0, 0}, {8, 8}}, {}, 460},
                                           ScoreCase{"RowWithAWrongEntry", {{0, 0}, {0, 5}, {8, 8}}, {{0, 5}}, 310}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, TakingPointsBackStopsAtZero)
{
    Deal({{0, 0}, {8, 8}});
    EXPECT_EQ(Enter({0, 0}, Right({0, 0})).score_change, 460);
    play().score = 200;
    // The entry was worth 460, but only 200 are there to take. The reported change is what was
    // really taken.
    EXPECT_EQ(rules->Erase().score_change, -200);
    EXPECT_EQ(play().score, 0);
    EXPECT_EQ(ShowScore(play(), -10), 0);
    EXPECT_EQ(play().score, 0);
}

TEST(TimeBonus, TwoPointsPerWholeSecondUnderFiveMinutes)
{
    struct Case {
        float trick;
        std::int32_t bonus;
    };
    // Whole seconds count: 100.7 becomes 100, giving 2 * (300 - 100) = 400. A negative time earns
    // no more than 0 does, and 1e30 is far beyond an int32, so it must be limited before any
    // conversion.
    for (const Case& c : {Case{299.9f, 2}, Case{300.9f, 0}, Case{300.0f, 0}, Case{100.7f, 400}, Case{0.0f, 600},
                          Case{-5.0f, 600}, Case{1e30f, 0}}) {
        EXPECT_EQ(TimeBonus(c.trick), c.bonus) << c.trick;
    }
}

TEST_F(RulesTest, TheWinAddsAThousandAndTheTimeBonus)
{
    struct Case {
        float trick;
        std::int32_t time_bonus;
    };
    for (const Case& c : {Case{299.9f, 2}, Case{300.9f, 0}}) {
        Deal({{0, 0}});
        // Set after the deal and before the entry, as the winning move reads the time.
        play().trick = c.trick;
        const MoveResult win = Enter({0, 0}, Right({0, 0}));
        EXPECT_TRUE(win.solved);
        EXPECT_EQ(win.success_bonus, 1000);
        EXPECT_EQ(win.time_bonus, c.time_bonus);
        EXPECT_EQ(win.score_change, 460 + 1000 + c.time_bonus);
        EXPECT_EQ(play().gameState, GameState::Success);
    }
}

// How long a frame may count is the frame loop's to say: an idle frame holds up to a second.
TEST_F(RulesTest, TheClockCountsWholeFramesOnlyWhilePlaying)
{
    Deal({{0, 0}});
    struct Case {
        GameState state;
        float frame;
        float added;
    };
    for (const Case& c : {Case{GameState::Playing, 0.016f, 0.016f}, Case{GameState::Playing, 1.0f, 1.0f},
                          Case{GameState::Playing, -1.0f, 0.0f}, Case{GameState::Pause, 0.016f, 0.0f},
                          Case{GameState::Failed, 0.016f, 0.0f}, Case{GameState::Success, 0.016f, 0.0f}}) {
        rules->ChangeGameState(c.state);
        const float before = play().trick;
        // The result says whether the clock runs, not whether time was added: a frame of -1 while
        // playing returns true and adds 0.
        EXPECT_EQ(rules->Tick(c.frame), c.state == GameState::Playing);
        EXPECT_FLOAT_EQ(play().trick - before, c.added);
    }
}

TEST_F(RulesTest, PausingHidesTheBoardExceptWhenPlayingOrWon)
{
    Deal({{0, 0}});
    // The returned value tells whether the board is to be hidden in the new state.
    EXPECT_TRUE(rules->ChangeGameState(GameState::Pause));
    EXPECT_TRUE(rules->ChangeGameState(GameState::Failed));
    EXPECT_FALSE(rules->ChangeGameState(GameState::Success));
    EXPECT_FALSE(rules->ChangeGameState(GameState::Playing));
}

}  // namespace
}  // namespace Zelto::Sudoku
