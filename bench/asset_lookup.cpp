// The asset lookup on the shipped bundles: a remembered name (with its read), a scan for a present name, a miss.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/asset_bundle.hpp"
#include "content/loader_helper.hpp"
#include "platform/bundle/bundle.hpp"

namespace {

using GameFrame::Common::BinaryAsset;
using GameFrame::Common::LoaderHelper;

// A loader over the build tree's bundles, or null when they have not been built.
std::unique_ptr<LoaderHelper> MakeLoader()
{
    const std::filesystem::path build = ZS_BINARY_DIR;
    auto loader = std::make_unique<LoaderHelper>();
    loader->SetFolders({build / "no-data", build / "StreamingAssets", build / "builtin"});
    for (const char* name : {"local.assetbundle", "data.assetbundle"}) {
        auto archive = zs::platform::bundle::Bundle::OpenFile(build / "StreamingAssets/Android" / name);
        if (!archive) {
            return nullptr;
        }
        loader->Bundles().Add(std::make_unique<GameFrame::Common::ZipAssetBundle>(name, std::move(archive).Value()));
    }
    return loader;
}

void BM_RememberedAsset(benchmark::State& state)
{
    auto loader = MakeLoader();
    if (!loader) {
        state.SkipWithError("the bundles are not built");
        return;
    }
    loader->GetAsset<BinaryAsset>("Sprites/playscene/btn_tishi.png");
    for (auto _ : state) {
        benchmark::DoNotOptimize(loader->GetAsset<BinaryAsset>("Sprites/playscene/btn_tishi.png"));
    }
}
BENCHMARK(BM_RememberedAsset);

// IsAssetInMemory keeps no map: every call scans the bundles the way a first GetAsset does.
void BM_ScanForPresentAsset(benchmark::State& state)
{
    auto loader = MakeLoader();
    if (!loader) {
        state.SkipWithError("the bundles are not built");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(loader->IsAssetInMemory("Sprites/playscene/btn_tishi.png"));
    }
}
BENCHMARK(BM_ScanForPresentAsset);

void BM_MissingAsset(benchmark::State& state)
{
    auto loader = MakeLoader();
    if (!loader) {
        state.SkipWithError("the bundles are not built");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(loader->IsAssetInMemory("Localizations/Korean.json"));
    }
}
BENCHMARK(BM_MissingAsset);

}  // namespace

BENCHMARK_MAIN();
