// Software drawing costs: a whole frame of the sample template, text lines cached and not, shapes,
// long texts, the home screen's three ripple discs.
#include "platform/headless/headless_harness.hpp"
#include "platform/render/offscreen_target.hpp"
#include "platform/render/utf8.hpp"
#include "platform/viewer/template_viewer.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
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
    headless::HeadlessConfig config;
    config.width = static_cast<int>(state.range(0));
    config.height = config.width * 16 / 9;
    auto harness = headless::HeadlessHarness::Create(config);
    if (!harness) {
        state.SkipWithError(harness.GetError().message.c_str());
        return;
    }
    const auto out = std::filesystem::temp_directory_path() / "zs-bench-sample.png";
    const Status rendered = viewer::RenderTemplateFile(
        *harness.Value(), std::filesystem::path(ZS_SOURCE_DIR) / "tests/data/templates/sample.prefab", out);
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

// Long texts: wrapping and measuring, and a whole frame, of a label far longer than its box, by its
// length (Args: 0 words, 1 CJK, 2 one unbroken word; then characters). Compare the times by length.
enum Kind { kWords, kCjk, kOneWord };

std::string MakeText(Kind kind, std::size_t length)
{
    std::mt19937 random(7);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        if (kind == kCjk) {
            render::AppendUtf8(text, static_cast<char32_t>(0x4E00 + random() % 0x51A5));
        } else if (kind == kWords && random() % 6 == 0) {
            text.push_back(' ');
        } else {
            text.push_back(static_cast<char>('a' + random() % 26));
        }
    }
    return text;
}

TextBlock Label(const benchmark::State& state)
{
    TextBlock text{MakeText(static_cast<Kind>(state.range(0)), static_cast<std::size_t>(state.range(1))), {}};
    text.style.size = 24;
    text.style.wrap = true;
    return text;
}

// A fresh layout each time: the widths cycle through more values than the layout cache keeps.
void BM_LayoutLongText(benchmark::State& state)
{
    auto target = Target();
    if (!target) {
        state.SkipWithError("no offscreen target");
        return;
    }
    const TextBlock text = Label(state);
    int i = 0;
    for (auto _ : state) {
        const float width = 400.0F + static_cast<float>(i++ % 600);
        benchmark::DoNotOptimize(target->Renderer().MeasureText(text, width));
    }
}

// One whole frame with the label in a box taller than the screen (its layout is cached).
void BM_DrawLongText(benchmark::State& state)
{
    auto target = Target();
    if (!target) {
        state.SkipWithError("no offscreen target");
        return;
    }
    const TextBlock text = Label(state);
    render::SdlRenderer& renderer = target->Renderer();
    for (auto _ : state) {
        renderer.BeginFrame({1, 1, 1, 1});
        renderer.DrawText(text, {20, 20, 500, 1e6F});
        renderer.EndFrame();
    }
}

void Lengths(benchmark::internal::Benchmark* b)
{
    for (int kind : {kWords, kCjk, kOneWord}) {
        for (int length : {500, 2000, 8000}) {
            b->Args({kind, length});
        }
    }
}

BENCHMARK(BM_LayoutLongText)->Apply(Lengths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLongText)->Apply(Lengths)->Unit(benchmark::kMillisecond);

// The home screen's ripple as a 540x960 window draws it: three concentric discs of its picture at
// sizes and fades a third of a cycle apart, in a partial frame over their bounds.
void BM_RippleDiscs(benchmark::State& state)
{
    auto target = Target();
    std::ifstream file(std::filesystem::path(ZS_BINARY_DIR) / "generated/art/data/bg_23.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const std::shared_ptr<Texture> disc = target ? target->Renderer().LoadTexture(bytes) : nullptr;
    if (!disc) {
        state.SkipWithError("no offscreen target or no ripple picture (is the art built?)");
        return;
    }
    render::SdlRenderer& r = target->Renderer();
    ImageSource radial;
    radial.radial = true;
    const float full = 528.0F;
    const Vec2 centre{270.0F, 325.0F};
    const RectF bounds{centre.x - full / 2 - 2, centre.y - full / 2 - 2, full + 4, full + 4};
    for (auto _ : state) {
        r.BeginFrame(Color::FromRgba(0xF3F5FAFF), bounds);
        for (const float phase : {0.1F, 0.433F, 0.767F}) {
            const float side = full * (0.5F + phase / 2);
            const float alpha = phase < 0.5F ? 1.0F - phase / 2 : 0.75F * (1.0F - phase) * 2;
            r.DrawImage(*disc, {centre.x - side / 2, centre.y - side / 2, side, side}, Paint{{1, 1, 1, alpha}}, radial);
        }
        r.EndFrame();
    }
}
BENCHMARK(BM_RippleDiscs)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
