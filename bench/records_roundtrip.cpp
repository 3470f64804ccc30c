// Saving and loading a large root record: a year of daily challenges, each a finished game with its history.
#include <benchmark/benchmark.h>

#include <string>

#include "records/format/key_value_store.hpp"
#include "records/root/game_data.hpp"

using namespace Zelto::Sudoku;

namespace {

// Builds one large, fully repeatable record and times turning it into text and back. Every day's
// game uses the same grid and holes, varying only in time, errors and score, so the record's size
// depends on the constants here and not on chance. Both benchmarks build the record before their
// timed loop and report its size in bytes along with the throughput.
constexpr int kDays = 365;
constexpr int kHoles = 51;

Grid SolvedGrid()
{
    Grid grid(9);
    for (int r = 0; r < 9; ++r) {
        // Each row shifts the digits by 3, and each band of three rows by 1 more, so rows, columns
        // and boxes hold no repeats: row 0 starts at 1, row 1 at 4, row 3 at 2.
        for (int c = 0; c < 9; ++c) grid.At(r, c) = (r * 3 + r / 3 + c) % 9 + 1;
    }
    return grid;
}

// Puts a digit in the slot one below its value, so 4 lands in slot 3 and the rest stay 0. The
// number must be 1 to 9, as 0 would index outside the vector.
std::vector<std::int32_t> Slots(std::int32_t number)
{
    std::vector<std::int32_t> slots(9, 0);
    slots[static_cast<std::size_t>(number - 1)] = number;
    return slots;
}

// A won challenge: 51 cells filled, each after a note, with the undo steps of both moves and a
// peer snapshot per entry, a few wrong entries on the way.
PlayData FinishedGame(int day)
{
    const Grid answer = SolvedGrid();
    Grid puzzle = answer;
    PlayData play;
    play.difficulty = SudoDifficulty::Challenge;
    // Spreads the holes evenly: i = 2 gives 162 / 51 = 3, so row 0, column 3, and the last, i =
    // 50, gives cell 79. The stride exceeds 1, so no cell is emptied twice.
    for (int i = 0; i < kHoles; ++i) puzzle.At(i * 81 / kHoles / 9, i * 81 / kHoles % 9) = 0;
    play.SetResourceTable(puzzle);
    play.SetRightTable(answer);
    for (int i = 0; i < kHoles; ++i) {
        // Must stay the same formula as the one that emptied the cells, or the moves would fill
        // cells that are not holes.
        const int row = i * 81 / kHoles / 9, col = i * 81 / kHoles % 9;
        const std::int32_t number = answer.At(row, col);
        play.AddStep(SudoStep(Sudo(row, col, 0, std::vector<std::int32_t>(9, 0))));
        // The neighbour's column wraps, so a hole in column 8 pairs with column 0 of the same row.
        play.AddStep(SudoStep({Sudo(row, col, 0, Slots(number)), Sudo(row, (col + 1) % 9, 0, Slots(number))}));
        play.ChangePlayTable(row, col, number);
        play.ChangePlayTableNote(row, col, {});
    }
    play.current_sudo = Sudo(8, 8, answer.At(8, 8), std::vector<std::int32_t>(9, 0));
    play.trick = 300.0f + static_cast<float>(day) * 1.37f;
    play.real_error_number = day % 3;
    play.score = 9000 + day;
    play.gameState = GameState::Success;
    return play;
}

GameData YearOfChallenges()
{
    GameData data;
    data.Init(FixedClock(Date(2021, 1, 1)));
    for (int day = 0; day < kDays; ++day) {
        data.challengeData.challenge_list.push_back(
            DateChallengeData{AddDays(Date(2021, 1, 1), day), FinishedGame(day)});
        // The win is counted from the stored copy, so the statistics match the list entry.
        data.statisticsData.GetStatisc(SudoDifficulty::Challenge)
            .AddWin(data.challengeData.challenge_list.back().playData);
    }
    // An unfinished game also sits beside the year, made by reopening a copy of day 0's finished
    // one.
    data.currentPlayData = FinishedGame(0);
    data.currentPlayData.gameState = GameState::Playing;
    return data;
}

void BM_SaveYearOfChallenges(benchmark::State& state)
{
    const GameData data = YearOfChallenges();
    MemoryKeyValueStore store;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Writing the text is timed together with storing it.
        const std::string text = WriteRecordText(data);
        store.Set(GameData::DataKey(), text);
        bytes = text.size();
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveYearOfChallenges)->Unit(benchmark::kMillisecond);

void BM_LoadYearOfChallenges(benchmark::State& state)
{
    const std::string text = WriteRecordText(YearOfChallenges());
    for (auto _ : state) {
        auto read = ReadRecordText<GameData>(text);
        if (!read) state.SkipWithError("the record did not read back");
        std::vector<std::string> reset;
        // The repair is part of loading, so its cost is timed too.
        read->RepairAfterRead(reset);
        benchmark::DoNotOptimize(reset.data());
    }
    state.counters["record_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadYearOfChallenges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
