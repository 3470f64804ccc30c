// Complete grids from the depth-first fill, on both board shapes.
#include <gtest/gtest.h>

#include <set>

#include "puzzle/grid_generator.hpp"
#include "puzzle/sudoku_data_helper.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

// Draws the same number every time, so every tie goes to the first cell in reading order.
class ConstantRandom final : public RandomSource {
public:
    std::int32_t Range(std::int32_t) override { return 0; }
    std::int32_t Next() override { return 7; }
};

TEST(Creat, FillsAValidGridOfTheDifficultysShape)
{
    SeededRandom random(11);
    SudokuDataHelper helper(random, {});
    const struct {
        SudoDifficulty difficulty;
        int side;
    } cases[] = {{SudoDifficulty::Special, 9}, {SudoDifficulty::Infant, 6}, {SudoDifficulty::Easy, 9}};
    for (const auto& c : cases) {
        for (int run = 0; run < 200; ++run) {
            Grid grid;
            helper.Creat(c.difficulty, grid);
            ASSERT_EQ(grid.side, c.side);
            ASSERT_EQ(grid.EmptyCount(), 0);
            ASSERT_TRUE(Testing::IsCompleteValidGrid(grid)) << GridToText(grid);
        }
        EXPECT_EQ(helper.Info().number, c.side);
    }
}

TEST(Creat, ASeedReproducesTheGridAndSeedsDiffer)
{
    std::set<std::string> grids;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        SeededRandom first(seed), second(seed);
        const Grid a = CreatGrid(kNineShape, first);
        EXPECT_EQ(a, CreatGrid(kNineShape, second));
        grids.insert(GridToText(a));
    }
    EXPECT_EQ(grids.size(), 20u);
}

TEST(Creat, TheFirstChosenCellTakesOneAndTiesGoToTheEarlierCell)
{
    for (const BoardShape& shape : {kNineShape, kSixShape}) {
        ConstantRandom random;
        const Grid grid = CreatGrid(shape, random);
        EXPECT_TRUE(Testing::IsCompleteValidGrid(grid));
        EXPECT_EQ(grid.At(0, 0), 1);
        // With no randomness the fill is the plain most-constrained-first order, values from 1 up.
        for (int c = 0; c < shape.number; ++c) EXPECT_EQ(grid.At(0, c), c + 1);
    }
}

}  // namespace
}  // namespace Zelto::Sudoku
