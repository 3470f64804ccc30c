// Benchmarks of the SQLite key-value store: saving and loading the root record at typical sizes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/sqlite_store.hpp"

namespace {

using zs::platform::store::SqliteStore;

// A store in a fresh temporary folder, removed afterwards.
struct TempStore {
    TempStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zs-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        store = std::move(SqliteStore::Open(folder / "store.db")).Value();
    }
    ~TempStore()
    {
        store.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<SqliteStore> store;
};

void BM_StoreSet(benchmark::State& state)
{
    TempStore temp;
    // Two values in turn: SQLite skips writing a value equal to the stored one, which would not be a save.
    const std::string values[] = {std::string(static_cast<std::size_t>(state.range(0)), 'r'),
                                  std::string(static_cast<std::size_t>(state.range(0)), 's')};
    std::size_t turn = 0;
    for (auto _ : state) {
        if (!temp.store->Set("Zelto_GameData_Key", values[turn++ % 2])) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StoreSet)->Arg(2 * 1024)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

void BM_StoreGet(benchmark::State& state)
{
    TempStore temp;
    (void)temp.store->Set("Zelto_GameData_Key", std::string(static_cast<std::size_t>(state.range(0)), 'r'));
    for (auto _ : state) {
        auto value = temp.store->Get("Zelto_GameData_Key");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_StoreGet)->Arg(200 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
