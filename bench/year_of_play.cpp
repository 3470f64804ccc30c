// The root record after a year (or two) of daily challenges played move by move through the move
// rules: its size, a save as the game saves it (the record's text into the SQLite store, WAL with
// synchronous=FULL), how long such a save holds the frame when the write is handed to the store's
// writer thread, and a read as at start-up. Variant "history kept" puts each won day's undo
// history back after the win, as earlier versions stored it (less the winning move's own step);
// "history dropped" is the record as played now.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/store/sqlite_store.hpp"
#include "platform/store/write_behind_store.hpp"
#include "puzzle/sudo_data.hpp"
#include "puzzle/text_file.hpp"
#include "records/format/key_value_store.hpp"
#include "records/root/game_data.hpp"
#include "rules/game_start.hpp"
#include "rules/move_rules.hpp"

using namespace Zelto::Sudoku;

namespace {

// One day's game as a player who notes candidates plays it: in reading order, every other empty
// cell first gets two notes (its number and another), two mistakes are made and erased, and
// every cell gets its number; the automatic note removal snapshots the peers on each entry.
void PlayDay(PlayRules& rules, const Grid& answer, bool keep_history, PlayData& play)
{
    rules.ChangeGameState(GameState::Playing);
    std::vector<CellPos> empty;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (rules.board().At({r, c}).number == 0) empty.push_back({r, c});
        }
    }
    const auto right = [&](CellPos pos) { return answer.At(pos.row, pos.col); };
    for (std::size_t k = 0; k < empty.size(); k += 2) {
        rules.SelectCell(empty[k]);
        rules.ToggleNoteMode();
        rules.ClickNumberKey(right(empty[k]) - 1);
        rules.ClickNumberKey(right(empty[k]) % 9);
        rules.ToggleNoteMode();
    }
    std::vector<SudoStep> history;
    for (std::size_t k = 0; k < empty.size(); ++k) {
        rules.SelectCell(empty[k]);
        if (k == 4 || k == 13) {
            rules.ClickNumberKey(right(empty[k]) % 9);
            rules.Erase();
        }
        if (k + 1 == empty.size()) history = play.steps;
        rules.ClickNumberKey(right(empty[k]) - 1);
        rules.Tick(5.0f);
    }
    if (play.gameState != GameState::Success) std::abort();
    if (keep_history) play.steps = std::move(history);
}

GameData PlayedYear(int days, bool keep_history)
{
    const SudokuData set = SudokuData::Init(
        ReadTextFile(std::filesystem::path(ZS_SOURCE_DIR) / "assets/data/NineSudokuData.json").value_or(""), 9);
    if (set.sudoDatas.empty()) std::abort();
    GameData::UseStore(nullptr);
    GameData& game = GameData::Instance();
    game.Init(FixedClock(Date(2025, 1, 1)));
    for (int day = 0; day < days; ++day) {
        ChallengeData::Instance().SetCurrentChallenge(AddDays(Date(2025, 1, 1), day));
        const SudoData& entry = set.sudoDatas[static_cast<std::size_t>(day) % set.sudoDatas.size()];
        const Grid answer = *entry.GetRight(9);
        StartNewGame(SudoDifficulty::Challenge, *entry.GetResource(9), answer);
        PlayRules rules(PlayData::Instance(), game);
        PlayDay(rules, answer, keep_history, PlayData::Instance());
    }
    GameData year = game;
    GameData::UseStore(nullptr);
    return year;
}

const GameData& Year(int days, bool keep_history)
{
    static std::map<std::pair<int, bool>, GameData> years;
    const auto key = std::make_pair(days, keep_history);
    auto found = years.find(key);
    if (found == years.end()) found = years.emplace(key, PlayedYear(days, keep_history)).first;
    return found->second;
}

void Label(benchmark::State& state, std::size_t bytes)
{
    const int days = static_cast<int>(state.range(0));
    state.SetLabel(std::string(state.range(1) ? "history kept" : "history dropped") + ", " + std::to_string(days) +
                   " days");
    state.counters["record_KB"] = static_cast<double>(bytes) / 1000.0;
    state.counters["KB_per_day"] = static_cast<double>(bytes) / 1000.0 / days;
}

void BM_SaveAfterDaysOfPlay(benchmark::State& state)
{
    GameData record = Year(static_cast<int>(state.range(0)), state.range(1) != 0);
    std::string pattern = (std::filesystem::temp_directory_path() / "zs-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    {
        auto store = std::move(zs::platform::store::SqliteStore::Open(folder / "store.db")).Value();
        std::size_t bytes = 0;
        for (auto _ : state) {
            ++record.PlayCount;  // a save that changes something, as every real one does
            const std::string text = WriteRecordText(record);
            if (!store->Set(GameData::DataKey(), text)) state.SkipWithError("the store refused the write");
            bytes = text.size();
        }
        Label(state, bytes);
    }
    std::filesystem::remove_all(folder);
}

// What a save of a running game holds the frame for: the record's text made, and the write handed
// to the store's writer thread (WriteBehindStore over SqliteStore, as the game opens it). The
// write itself (BM_SaveAfterDaysOfPlay) runs meanwhile; each save here starts after the one
// before it has landed, as saves come seconds apart.
void BM_SaveHoldsTheFrame(benchmark::State& state)
{
    GameData record = Year(static_cast<int>(state.range(0)), state.range(1) != 0);
    std::string pattern = (std::filesystem::temp_directory_path() / "zs-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    {
        zs::platform::store::WriteBehindStore store(
            std::move(zs::platform::store::SqliteStore::Open(folder / "store.db")).Value());
        std::size_t bytes = 0;
        for (auto _ : state) {
            ++record.PlayCount;
            const std::string text = WriteRecordText(record, bytes + bytes / 8);  // as the game makes it
            if (!store.SetLater(GameData::DataKey(), text)) state.SkipWithError("the store refused the write");
            bytes = text.size();
            state.PauseTiming();
            store.Settle();
            const auto landed = store.TakeLateOutcome();
            if (!landed || !*landed) state.SkipWithError("the write behind the frame failed");
            state.ResumeTiming();
        }
        Label(state, bytes);
    }
    std::filesystem::remove_all(folder);
}

void BM_ReadAfterDaysOfPlay(benchmark::State& state)
{
    const std::string text = WriteRecordText(Year(static_cast<int>(state.range(0)), state.range(1) != 0));
    for (auto _ : state) {
        auto read = ReadRecordText<GameData>(text);
        if (!read) state.SkipWithError("the record did not read back");
        std::vector<std::string> reset;
        read->RepairAfterRead(reset);
        benchmark::DoNotOptimize(reset.data());
    }
    Label(state, text.size());
}

BENCHMARK(BM_SaveAfterDaysOfPlay)->ArgsProduct({{365, 730}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveHoldsTheFrame)->ArgsProduct({{365, 730}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAfterDaysOfPlay)->ArgsProduct({{365, 730}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
