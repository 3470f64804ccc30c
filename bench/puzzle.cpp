// Benchmarks of the puzzle engine, each beside the reference it is measured against:
// board preparation with its set parse vs a DOM parse, the deduction check vs qqwing's
// uniqueness check (with heap allocations counted), the builder's first pass vs qqwing's
// generator, and the grid fill vs qqwing solving an empty board.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>

#include "puzzle/builder_jobs.hpp"
#include "puzzle/deduction_solver.hpp"
#include "puzzle/grid_generator.hpp"
#include "puzzle/list_solver.hpp"
#include "puzzle/set_builder.hpp"
#include "puzzle/set_reader.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/sudoku_data_helper.hpp"
#include "puzzle/text_file.hpp"

#ifdef ZS_HAVE_QQWING
#include <qqwing.hpp>
#endif

// Every heap allocation of the process is counted, so a benchmark can report its own. The
// replacement pairs malloc with free on purpose; gcc cannot see that new and delete are both
// replaced and warns at every inlined allocator call.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Relaxed ordering is enough for this counter, since only the total matters and no other data is
// published through it.
std::atomic<std::size_t> g_allocations{0};
}

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace Zelto::Sudoku {
namespace {

const std::string kNinePath = std::string(ZS_SOURCE_DIR) + "/assets/data/NineSudokuData.json";

const std::vector<Grid>& ShippedPuzzles()
{
    static const std::vector<Grid> puzzles = [] {
        std::vector<Grid> grids;
        for (const SudoData& entry : SudokuData::Init(ReadTextFile(kNinePath).value_or(""), 9).sudoDatas)
            grids.push_back(*entry.GetResource(9));
        return grids;
    }();
    return puzzles;
}

// --- Preparing a board, reading and parsing the level's 1000-puzzle set every time ------------
// The argument is the difficulty's number; each deal moves the stored puzzle and grades every
// reveal, so the harder levels pay for their band here.

void BM_GetSudokuData(benchmark::State& state)
{
    SeededRandom random(1);
    const auto read = [](std::string_view name) {
        return ReadTextFile(std::string(ZS_SOURCE_DIR) + "/assets/data/" + std::string(name));
    };
    SudokuDataHelper helper(random, {read, {}, IsEasierThan});
    const auto difficulty = static_cast<SudoDifficulty>(state.range(0));
    Grid puzzle, answer;
    for (auto _ : state) {
        if (helper.GetSudokuData(difficulty, puzzle, answer) != BoardResult::Ready) state.SkipWithError("no board");
        benchmark::DoNotOptimize(puzzle);
    }
}
BENCHMARK(BM_GetSudokuData)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(45)->Arg(46)->Arg(51)->Arg(56)->Arg(58);

void BM_NlohmannDomParseOfTheSameSet(benchmark::State& state)
{
    for (auto _ : state) {
        const auto text = ReadTextFile(kNinePath);
        auto dom = nlohmann::json::parse(*text);
        benchmark::DoNotOptimize(dom);
    }
}
BENCHMARK(BM_NlohmannDomParseOfTheSameSet)->Unit(benchmark::kMillisecond);

void BM_ReadPuzzleSetFromMemory(benchmark::State& state)
{
    const std::string text = ReadTextFile(kNinePath).value_or("");
    for (auto _ : state) benchmark::DoNotOptimize(ReadPuzzleSet(text, 9));
}
BENCHMARK(BM_ReadPuzzleSetFromMemory)->Unit(benchmark::kMillisecond);

// --- The deduction check on the 1000 shipped puzzles ---------------------------------------

template <typename Solve>
void SolveEach(benchmark::State& state, Solve solve)
{
    const std::vector<Grid>& puzzles = ShippedPuzzles();
    std::size_t next = 0;
    const std::size_t before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(solve(puzzles[next]));
        next = next + 1 == puzzles.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_call"] = static_cast<double>(g_allocations.load() - before) /
                                        static_cast<double>(state.iterations());
}

void BM_SolveSoduku(benchmark::State& state)
{
    SolveEach(state, [](const Grid& puzzle) { return SolveSoduku(puzzle, 9); });
}
BENCHMARK(BM_SolveSoduku);

void BM_SolveSodukuWithLists(benchmark::State& state)
{
    SolveEach(state, [](const Grid& puzzle) { return SolveSodukuByLists(puzzle, 9); });
}
BENCHMARK(BM_SolveSodukuWithLists);

// --- Complete grids ---------------------------------------------------------------------------

void BM_Creat(benchmark::State& state)
{
    SeededRandom random(1);
    SudokuDataHelper helper(random, {});
    Grid grid;
    for (auto _ : state) {
        helper.Creat(SudoDifficulty::Special, grid);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_Creat)->Unit(benchmark::kMicrosecond);

// --- The builder, one core ----------------------------------------------------------------------

void BM_BuilderFirstPass1000(benchmark::State& state)
{
    std::uint64_t seed = 1;
    for (auto _ : state) {
        SudokuData set;
        const PassReport report = RunUntil(
            1000, seed++, [](std::size_t, RandomSource& random) { return FirstPassJob(random); }, RunInline, nullptr,
            set);
        state.counters["jobs"] = static_cast<double>(report.jobs);
        benchmark::DoNotOptimize(set);
    }
}
BENCHMARK(BM_BuilderFirstPass1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuilderSecondPassOverTheShippedSet(benchmark::State& state)
{
    const SudokuData classic = SudokuData::Init(ReadTextFile(kNinePath).value_or(""), 9);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        std::size_t made = 0;
        for (std::size_t k = 0; k < classic.sudoDatas.size(); ++k) {
            SeededRandom random(DeriveSeed(seed, k));
            made += SecondPassJob(classic.sudoDatas[k], random).has_value();
        }
        ++seed;
        state.counters["yield_percent"] = 100.0 * static_cast<double>(made) /
                                          static_cast<double>(classic.sudoDatas.size());
    }
}
BENCHMARK(BM_BuilderSecondPassOverTheShippedSet)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef ZS_HAVE_QQWING

void BM_QqwingHasUniqueSolution(benchmark::State& state)
{
    qqwing::SudokuBoard board;
    board.setRecordHistory(false);
    SolveEach(state, [&board](const Grid& puzzle) {
        int cells[81];
        for (int i = 0; i < 81; ++i) cells[i] = puzzle.cells[static_cast<std::size_t>(i)];
        board.setPuzzle(cells);
        return board.hasUniqueSolution();
    });
}
BENCHMARK(BM_QqwingHasUniqueSolution);

void BM_QqwingSolveEmptyBoard(benchmark::State& state)
{
    qqwing::SudokuBoard board;
    board.setRecordHistory(false);
    int empty[81] = {};
    for (auto _ : state) {
        board.setPuzzle(empty);
        benchmark::DoNotOptimize(board.solve());
    }
}
BENCHMARK(BM_QqwingSolveEmptyBoard)->Unit(benchmark::kMicrosecond);

void BM_QqwingGenerate1000(benchmark::State& state)
{
    std::srand(1);
    qqwing::SudokuBoard board;
    board.setRecordHistory(false);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(board.generatePuzzle());
    }
}
BENCHMARK(BM_QqwingGenerate1000)->Unit(benchmark::kMillisecond)->Iterations(1);

#endif

}  // namespace
}  // namespace Zelto::Sudoku

BENCHMARK_MAIN();
