// The long press that locks a number, and the mistake limit with its second chance.
#include <gtest/gtest.h>

#include "tests/rules/rules_fixture.hpp"

namespace Zelto::Sudoku {
namespace {

using Testing::RulesTest;

TEST_F(RulesTest, AShortPressIsAClickAndALongPressLocksTheNumber)
{
    Deal({{0, 0}, {0, 1}, {1, 0}, {8, 8}});
    settings().hide_number = false;  // keep the lock when its number is used up
    const int key = Right({0, 0}) - 1;
    rules->PressNumberKey(key, 10.0);
    EXPECT_FLOAT_EQ(rules->HoldNumberKey(10.2).key_fill->fill, 0.4f);
    EXPECT_EQ(rules->ReleaseNumberKey(10.3).key_fill->fill, 0.0f);
    EXPECT_EQ(rules->locked_number(), 0);
    rules->ClickNumberKey(key);
    EXPECT_EQ(Shown({0, 0}), Right({0, 0}));

    const int other = Right({0, 1}) - 1;
    rules->PressNumberKey(other, 20.0);
    const MoveResult hold = rules->HoldNumberKey(20.5);
    EXPECT_EQ(hold.key_fill->fill, 1.0f);
    EXPECT_TRUE(hold.lock_changed);
    EXPECT_EQ(rules->locked_number(), other + 1);
    EXPECT_FALSE(rules->selected().has_value());
    EXPECT_FALSE(rules->SelectsOnPointerEnter());
    EXPECT_FALSE(rules->ReleaseNumberKey(20.6).key_fill.has_value());  // the locked key stays full
    // The click that ends the long press enters nothing; erase and hint have no cell.
    EXPECT_FALSE(rules->ClickNumberKey(other).acted);
    EXPECT_FALSE(rules->Erase().acted);
    EXPECT_FALSE(rules->Hint().acted);

    // Tapping cells writes the locked number; a given only refreshes.
    const MoveResult tap = rules->SelectCell({0, 1});
    EXPECT_EQ(Shown({0, 1}), other + 1);
    EXPECT_TRUE(tap.selection_changed);
    const MoveResult given = rules->SelectCell({4, 4});
    EXPECT_TRUE(given.refresh);
    EXPECT_EQ(Shown({4, 4}), answer.At(4, 4));
    EXPECT_EQ(play().steps.size(), 2u);

    // The next press on any key ends the lock and selects the last tapped cell again.
    rules->SelectCell({1, 0});
    EXPECT_EQ(Shown({1, 0}), other + 1);
    rules->PressNumberKey(0, 30.0);
    EXPECT_EQ(rules->locked_number(), 0);
    EXPECT_EQ(rules->selected(), (CellPos{1, 0}));
}

TEST_F(RulesTest, WithNumberFirstInputOffThereIsNoLongPress)
{
    Deal({{0, 0}, {8, 8}});
    settings().number = false;
    EXPECT_FALSE(rules->PressNumberKey(0, 1.0).acted);
    EXPECT_FALSE(rules->HoldNumberKey(2.0).acted);
    EXPECT_EQ(rules->locked_number(), 0);
}

TEST_F(RulesTest, ALockedNumberEndsWhenItIsUsedUp)
{
    // Nine 5s: the last one missing at (0,0) while 5 is locked.
    Deal({{0, 0}, {8, 8}});
    const int key = Right({0, 0}) - 1;
    rules->PressNumberKey(key, 0.0);
    rules->HoldNumberKey(0.6);
    rules->ReleaseNumberKey(0.7);
    const MoveResult tap = rules->SelectCell({0, 0});
    EXPECT_FALSE(rules->NumberKeyShown(key + 1));
    EXPECT_EQ(rules->locked_number(), 0);
    EXPECT_TRUE(tap.lock_changed);
    EXPECT_EQ(rules->selected(), (CellPos{0, 0}));
    settings().hide_number = false;
    EXPECT_TRUE(rules->NumberKeyShown(key + 1));
}

TEST_F(RulesTest, AWrongEntryOfTheLastNumberHidesItsKeyAndErasingShowsItAgain)
{
    Deal({{0, 0}, {0, 1}, {8, 8}});
    const std::int32_t n = Right({0, 0});
    Enter({0, 1}, n);  // wrong there
    EXPECT_FALSE(rules->NumberKeyShown(n));
    rules->Erase();
    EXPECT_TRUE(rules->NumberKeyShown(n));
}

struct LimitCase {
    bool limit_on;
    int mistakes;
    bool failed;
};

class MistakeLimit : public RulesTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MistakeLimit, TheThirdCountedMistakeFailsTheGameWhenTheLimitIsOn)
{
    const LimitCase& c = GetParam();
    Deal({{0, 0}, {8, 8}});
    settings().current_show_error = c.limit_on;
    MoveResult last;
    for (int i = 0; i < c.mistakes; ++i) {
        rules->Erase();
        last = rules->ClickNumberKey(Wrong({0, 0}) - 1);
    }
    EXPECT_EQ(last.failed, c.failed);
    EXPECT_EQ(play().gameState, c.failed ? GameState::Failed : GameState::Playing);
    EXPECT_EQ(play().real_error_number, c.mistakes);
    EXPECT_FALSE(last.completion.has_value());
}

INSTANTIATE_TEST_SUITE_P(Counts, MistakeLimit,
                         ::testing::Values(LimitCase{true, 2, false}, LimitCase{true, 3, true},
                                           LimitCase{false, 3, false}, LimitCase{false, 5, false}));

TEST_F(RulesTest, ASecondChanceForgivesOneMistakeAndTakesTheWrongEntryBack)
{
    Deal({{0, 0}, {0, 1}, {8, 8}});
    for (int i = 0; i < 2; ++i) {
        Enter({0, 0}, Wrong({0, 0}));
        rules->Erase();
    }
    const MoveResult third = Enter({0, 1}, Wrong({0, 1}));
    ASSERT_TRUE(third.failed);
    EXPECT_FALSE(rules->Undo().acted);  // no moves while failed

    const MoveResult revive = rules->SecondChance();
    EXPECT_TRUE(revive.mistake_forgiven);
    EXPECT_FALSE(revive.mistake);
    EXPECT_EQ(play().gameState, GameState::Playing);
    EXPECT_EQ(play().real_error_number, 3);
    EXPECT_EQ(play().ad_save_error_number, 1);
    EXPECT_EQ(play().CountedMistakes(), 2);
    EXPECT_EQ(Shown({0, 1}), 0);
    EXPECT_TRUE(play().error_sudos.empty());
    EXPECT_FALSE(rules->SecondChance().acted);  // only a failed game is revived

    // The fourth wrong entry fails the game again.
    EXPECT_TRUE(Enter({0, 0}, Wrong({0, 0})).failed);
    EXPECT_EQ(play().CountedMistakes(), 3);
}

TEST_F(RulesTest, SwitchingTheLimitOnWaitsForTheNextGame)
{
    settings().next_show_error = false;
    Deal({{0, 0}, {8, 8}});
    EXPECT_FALSE(settings().current_show_error);
    settings().next_show_error = true;
    for (int i = 0; i < 3; ++i) {
        rules->Erase();
        EXPECT_FALSE(rules->ClickNumberKey(Wrong({0, 0}) - 1).failed);
    }
    RestartGame();
    EXPECT_TRUE(settings().current_show_error);
}

}  // namespace
}  // namespace Zelto::Sudoku
