// A fixture that deals a known game into a fresh root record and puts the move rules over it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "puzzle/sudoku_helper.hpp"
#include "records/root/game_data.hpp"
#include "rules/game_start.hpp"
#include "rules/move_rules.hpp"
#include "tests/records/record_store_fixture.hpp"

namespace Zelto::Sudoku::Testing {

// A valid solved board of `side` (blocks 3 x 3, or 2 rows x 3 columns on 6 x 6).
inline Grid SolvedGrid(int side)
{
    Grid grid(side);
    const int block_rows = side == 6 ? 2 : 3;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) grid.At(r, c) = (r * 3 + r / block_rows + c) % side + 1;
    }
    return grid;
}

class RulesTest : public RecordStoreTest {
protected:
    // Deals the solved board with `holes` emptied and builds the rules over it.
    void Deal(const std::vector<CellPos>& holes, SudoDifficulty difficulty = SudoDifficulty::Normal)
    {
        answer = SolvedGrid(SideOf(difficulty));
        Grid puzzle = answer;
        for (const CellPos pos : holes) puzzle.At(pos.row, pos.col) = 0;
        StartNewGame(difficulty, puzzle, answer);
        Build();
    }

    // The rules over the record in use, as the play screen builds them (also to continue).
    void Build()
    {
        rules = std::make_unique<PlayRules>(PlayData::Instance(), GameData::Instance());
        rules->ChangeGameState(GameState::Playing);
    }

    // Selects `pos` and enters `number` there with its number key.
    MoveResult Enter(CellPos pos, std::int32_t number)
    {
        rules->SelectCell(pos);
        return rules->ClickNumberKey(number - 1);
    }

    std::int32_t Right(CellPos pos) const { return answer.At(pos.row, pos.col); }
    std::int32_t Wrong(CellPos pos) const { return Right(pos) % answer.side + 1; }
    std::int32_t Shown(CellPos pos) const { return rules->board().At(pos).number; }
    PlayData& play() { return PlayData::Instance(); }
    SetData& settings() { return SetData::Instance(); }

    Grid answer;
    std::unique_ptr<PlayRules> rules;
};

}  // namespace Zelto::Sudoku::Testing
