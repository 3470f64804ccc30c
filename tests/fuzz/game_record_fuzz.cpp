// Reads arbitrary bytes as the stored root record; a readable one must write back stably, and the
// direct reader and writer must agree with the JSON-tree ones.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/format/key_value_store.hpp"
#include "records/format/record_salvage.hpp"
#include "records/root/game_data.hpp"

using namespace Zelto::Sudoku;

namespace {

// Touches what the screens read from a loaded game, so a bad value shows up as a sanitizer report.
void UseGame(const PlayData& play)
{
    const Grid shown = play.GetFullPlayingTable();
    volatile std::int32_t sink = shown.At(shown.side - 1, shown.side - 1) + play.CountedMistakes();
    (void)sink;
    (void)play.HasCompleteBoard();
}

// The tree reader copies nested values recursively, so it is compared only on texts a thread's
// stack holds; the direct reader alone reads any depth (an unknown member nested a million deep is
// skipped, not refused).
constexpr std::size_t kDeepestTreeCompared = 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryKeyValueStore store;
    const std::string text(reinterpret_cast<const char*>(data), size);
    store.Set(GameData::DataKey(), text);
    GameData::UseStore(&store);
    GameData& record = GameData::Instance();
    const LoadOutcome outcome = GameData::LastLoad().outcome;
    if (outcome == LoadOutcome::KeptAside && store.Get(GameData::UnreadableKey()) != text) std::abort();

    UseGame(record.currentPlayData);
    for (const DateChallengeData& day : record.challengeData.challenge_list) UseGame(day.playData);

    // What is read writes a text that reads back to the same text, the text the tree writer gives.
    if (!record.SaveData()) std::abort();
    const std::string written = *store.Get(GameData::DataKey());
    const auto again = ReadRecordText<GameData>(written);
    if (!again || WriteRecordText(*again) != written) std::abort();
    if (RecordToJson(record).dump() != written) std::abort();

    // What the direct reader accepts, the tree reader reads alike. (The direct reader alone
    // refuses a member named twice and bytes after a NUL.)
    if (NestingDepth(text) > kDeepestTreeCompared) {
        GameData::UseStore(nullptr);
        return 0;
    }
    const auto tree = ReadRecordTree<GameData>(text);
    if (outcome == LoadOutcome::Loaded &&
        (!tree || WriteRecordText(*tree) != WriteRecordText(ReadRecordText<GameData>(text).value()))) {
        std::abort();
    }
    GameData::UseStore(nullptr);
    return 0;
}
