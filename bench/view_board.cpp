// The view runtime on the play screen's board: cloning its template (81 cells with 9 note labels
// each), one layout pass, and one frame (Step + Draw into a recording renderer) while a tween runs.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/log.hpp"
#include "platform/render/recording_renderer.hpp"
#include "platform/view/view.hpp"

namespace {

using namespace zs::platform;

// Returns one cell as a JSON object, spliced from raw string pieces. The index only goes into the
// name, so the nine blocks repeat the names Cell0 to Cell8 and a cell is told apart by its block's
// path.
std::string Cell(int index)
{
    std::string notes;
    // The separator goes before each note but the first, since JSON allows no trailing comma.
    // Names count from 0 and labels from 1: Note0 shows "1", Note8 shows "9".
    for (int n = 0; n < 9; ++n) {
        notes += std::string(n ? "," : "") + R"({"name": "Note)" + std::to_string(n) +
                 R"(", "components": [{"type": "Text", "text": ")" + std::to_string(n + 1) +
                 R"(", "fontSize": 30, "alignment": "MiddleCenter", "color": "#8A94A6"}]})";
    }
    return R"({"name": "Cell)" + std::to_string(index) + R"(", "components": [
        {"type": "Image", "color": "#FFFFFF"}, {"type": "Button"}],
      "children": [
        {"name": "Text", "rect": {"stretch": true}, "components": [
          {"type": "Text", "text": "5", "fontSize": 80, "alignment": "MiddleCenter", "color": "#344861"}]},
        {"name": "Grid", "rect": {"stretch": true}, "components": [
          {"type": "GridLayoutGroup", "cellSize": [36.666668, 36.666668], "constraint": "FixedColumnCount",
           "constraintCount": 3}],
         "children": [)" +
           notes + "]}]}";
}

// Nests the grids so that the sizes add up: three 116 cells fill a 348 block, and three blocks
// fill the 1044 square. Changing one size means changing the ones around it.
std::string BoardTemplate()
{
    std::string blocks;
    for (int b = 0; b < 9; ++b) {
        std::string cells;
        for (int c = 0; c < 9; ++c) {
            cells += (c ? "," : "") + Cell(c);
        }
        blocks += std::string(b ? "," : "") + R"({"name": "Block)" + std::to_string(b) +
                  R"(", "components": [{"type": "GridLayoutGroup", "cellSize": [116, 116],
                    "constraint": "FixedRowCount", "constraintCount": 3}], "children": [)" +
                  cells + "]}";
    }
    return R"({"name": "PlayScene", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"},
        {"type": "GraphicRaycaster"}],
      "children": [{"name": "Sudo", "rect": {"sizeDelta": [1044, 1044]}, "components": [
        {"type": "GridLayoutGroup", "cellSize": [348, 348], "constraint": "FixedColumnCount", "constraintCount": 3}],
        "children": [)" +
           blocks + "]}]}";
}

// Shared set-up of the benchmarks below: the parsed template is kept, and each benchmark clones it
// into its own world.
struct Board {
    Board()
    {
        log::SetEnabled(false);
        world.SetScreenSize({540, 960});
        world.SetTextMeasure(&renderer);
        // The template pointer is null when parsing fails, and logging is already off by then, so
        // the caller has to test it.
        auto result = ParseTemplate("Board.prefab", BoardTemplate(), world.Registry());
        tmpl = result.value;
    }
    World world;
    render::RecordingRenderer renderer{{540, 960}};
    std::shared_ptr<const Template> tmpl;
};

void BM_CloneBoard(benchmark::State& state)
{
    Board board;
    if (!board.tmpl) {
        state.SkipWithError("the board template does not load");
        return;
    }
    for (auto _ : state) {
        Element& scene = board.world.Clone(*board.tmpl);
        benchmark::DoNotOptimize(&scene);
        // Teardown stays off the clock, and each clone is destroyed before the next, so the world
        // does not fill up with boards.
        state.PauseTiming();
        scene.Destroy();
        board.world.Step(0, 0);
        state.ResumeTiming();
    }
    // The JSON describes 983 elements: the root, Sudo, 9 blocks, and 81 cells of 12 (the cell,
    // Text, Grid and 9 notes).
    state.counters["elements"] = static_cast<double>(board.tmpl->ElementCount());
}
BENCHMARK(BM_CloneBoard)->Unit(benchmark::kMillisecond);

void BM_LayoutBoard(benchmark::State& state)
{
    Board board;
    board.world.Clone(*board.tmpl);
    for (auto _ : state) {
        board.world.RebuildLayout();
    }
}
BENCHMARK(BM_LayoutBoard)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTween(benchmark::State& state)
{
    Board board;
    Element& scene = board.world.Clone(*board.tmpl);
    // The path starts below the cloned root. Index 4 of 0 to 8 is the middle, so this is the
    // centre cell's digit.
    Element* cell = scene.Find("Sudo/Block4/Cell4/Text");
    // One leg of 0.07 s lasts about four steps of 1/60 s; looping back and forth keeps the scale
    // changing however many iterations run.
    board.world.Tweens().Play(ScaleTo(*cell, {1.2F, 1.2F, 1}, 0.07F)).SetLoops(-1, LoopMode::Yoyo);
    board.world.Step(0.016F, 0.016F);
    for (auto _ : state) {
        board.world.Step(1.0F / 60, 1.0F / 60);
        // Emptied for each frame, so the "calls" counter reports the last frame alone, not a sum
        // over iterations.
        board.renderer.Clear();
        board.renderer.BeginFrame(board.world.ClearColor());
        board.world.Draw(board.renderer);
        board.renderer.EndFrame();
    }
    state.counters["calls"] = static_cast<double>(board.renderer.Calls().size());
}
BENCHMARK(BM_FrameWithTween)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state)
{
    Board board;
    board.world.Clone(*board.tmpl);
    // The first step and draw happen before timing, so the loop measures a board with nothing left
    // to change.
    board.world.Step(0.016F, 0.016F);
    board.world.Draw(board.renderer);
    for (auto _ : state) {
        board.world.Step(1.0F / 60, 1.0F / 60);
        benchmark::DoNotOptimize(board.world.NeedsRedraw());
    }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
