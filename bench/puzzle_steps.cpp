// Benchmarks of the step finder on the 1000 shipped 9 x 9 puzzles: the next step from each
// opening position (mean and 99th percentile per call), and a whole logical solve of the set
// beside qqwing's own logical solve of the same puzzles (with its statistics recorded, as
// `qqwing --solve --stats` does). bench/step_solve_vs_qqwing.sh compares with the command itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "puzzle/set_reader.hpp"
#include "puzzle/steps/step_finder.hpp"
#include "puzzle/sudo_data.hpp"
#include "puzzle/text_file.hpp"

#ifdef ZS_HAVE_QQWING
#include <qqwing.hpp>
#endif

namespace Zelto::Sudoku {
namespace {

const std::vector<Grid>& ShippedNine()
{
    static const std::vector<Grid> puzzles = [] {
        std::vector<Grid> grids;
        const auto text = ReadTextFile(std::string(ZS_SOURCE_DIR) + "/assets/data/NineSudokuData.json");
        for (const SudoData& entry : ReadPuzzleSet(text.value_or(""), 9).entries)
            grids.push_back(*entry.GetResource(9));
        return grids;
    }();
    return puzzles;
}

void BM_NextStepFromEachOpening(benchmark::State& state)
{
    const std::vector<Grid>& puzzles = ShippedNine();
    std::vector<double> micros;
    micros.reserve(puzzles.size() * 16);
    for (auto _ : state) {
        for (const Grid& puzzle : puzzles) {
            const auto start = std::chrono::steady_clock::now();
            const Step step = FindStep(CandidateBoard(puzzle));
            benchmark::DoNotOptimize(step.cell);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (const double m : micros) sum += m;
    state.counters["mean_us"] = sum / static_cast<double>(micros.size());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
}
BENCHMARK(BM_NextStepFromEachOpening)->Unit(benchmark::kMillisecond);

void BM_LogicalSolveOfTheSet(benchmark::State& state)
{
    const std::vector<Grid>& puzzles = ShippedNine();
    int solved = 0;
    for (auto _ : state) {
        solved = 0;
        for (const Grid& puzzle : puzzles) solved += SolveLogically(puzzle).solved;
    }
    state.counters["solved"] = solved;
}
BENCHMARK(BM_LogicalSolveOfTheSet)->Unit(benchmark::kMillisecond);

#ifdef ZS_HAVE_QQWING

void BM_QqwingLogicalSolveOfTheSet(benchmark::State& state)
{
    const std::vector<Grid>& puzzles = ShippedNine();
    qqwing::SudokuBoard board;
    board.setRecordHistory(true);  // what --stats needs: every move is recorded and counted
    int solved = 0;
    for (auto _ : state) {
        solved = 0;
        for (const Grid& puzzle : puzzles) {
            int cells[81];
            for (int i = 0; i < 81; ++i) cells[i] = puzzle.cells[static_cast<std::size_t>(i)];
            board.setPuzzle(cells);
            solved += board.solve() && board.getGuessCount() == 0;
            benchmark::DoNotOptimize(board.getHiddenSingleCount());
        }
    }
    state.counters["solved"] = solved;
}
BENCHMARK(BM_QqwingLogicalSolveOfTheSet)->Unit(benchmark::kMillisecond);

#endif

}  // namespace
}  // namespace Zelto::Sudoku

BENCHMARK_MAIN();
