// Keeping an unreadable stored record beside the fresh one.
#include "records/format/base_data.hpp"

namespace Zelto::Sudoku {
namespace {

// Enough for every start of years of play with a damaged store; beyond it nothing more is kept.
constexpr int kMostCopies = 100;

}  // namespace

std::optional<std::string> KeepUnreadableText(KeyValueStore& store, const std::string& base_key,
                                              const std::string& text)
{
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const std::string key = copy == 1 ? base_key : base_key + "." + std::to_string(copy);
        const StoredText existing = store.Read(key);
        // A copy that cannot be read may be an earlier one: never write over it.
        if (existing.outcome == ReadOutcome::Failed) return std::nullopt;
        if (existing.outcome == ReadOutcome::Found && existing.text == text) return key;
        if (existing.outcome == ReadOutcome::Found) continue;
        if (!store.Set(key, text)) return std::nullopt;
        return key;
    }
    return std::nullopt;
}

}  // namespace Zelto::Sudoku
