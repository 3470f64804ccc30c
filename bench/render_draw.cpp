// Software drawing costs: a whole frame of the sample template, text lines cached and not, shapes.
#include "platform/app/headless_harness.hpp"
#include "platform/app/template_viewer.hpp"
#include "platform/render/offscreen_target.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace zs::platform;

std::unique_ptr<render::OffscreenTarget> Target()
{
    std::string error;
    auto target = render::OffscreenTarget::Create(540, 960, render::LocateFontFiles(render::DefaultFontDir()), error);
    if (!target) {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    return target;
}

void BM_DrawSampleFrame(benchmark::State& state)
{
    app::HeadlessConfig config;
    config.width = static_cast<int>(state.range(0));
    config.height = config.width * 16 / 9;
    auto harness = app::HeadlessHarness::Create(config);
    if (!harness) {
        state.SkipWithError(harness.GetError().message.c_str());
        return;
    }
    const auto out = std::filesystem::temp_directory_path() / "zs-bench-sample.png";
    const Status rendered = app::RenderTemplateFile(*harness.Value(),
                                                    std::filesystem::path(ZS_SOURCE_DIR) / "tests/data/templates/sample.prefab", out);
    std::filesystem::remove(out);
    if (!rendered) {
        state.SkipWithError(rendered.GetError().message.c_str());
        return;
    }
    for (auto _ : state) {
        harness.Value()->Runner().DrawNow();
    }
}
BENCHMARK(BM_DrawSampleFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_TextLine(benchmark::State& state)
{
    auto target = Target();
    if (!target) {
        state.SkipWithError("no offscreen target");
        return;
    }
    const bool cached = state.range(0) != 0;
    TextBlock text{"Undo  Заметки  提示  04:27", {}};
    text.style.size = 24;
    long i = 0;
    for (auto _ : state) {
        if (!cached) {
            text.text = "Score " + std::to_string(i++) + " 数独";
        }
        target->Renderer().DrawText(text, {0, 0, 540, 40});
    }
}
BENCHMARK(BM_TextLine)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_RoundedRect(benchmark::State& state)
{
    auto target = Target();
    if (!target) {
        state.SkipWithError("no offscreen target");
        return;
    }
    const Paint paint{Color::FromRgba(0x325AAFFF), {}, static_cast<float>(state.range(0))};
    for (auto _ : state) {
        target->Renderer().FillRoundedRect({20, 20, 300, 120}, 40, paint);
    }
}
BENCHMARK(BM_RoundedRect)->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
