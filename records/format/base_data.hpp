// One stored record per class, loaded from the key-value store on first use and saved on demand.
//
//   BaseData<T>::DataKey        "Zelto_" + T::kClassName + "_Key"
//   BaseData<T>::UnreadableKey  where an unreadable stored text is kept aside
//   BaseData<T>::UseStore       the store to load from and save to (forgets the loaded record)
//   BaseData<T>::Instance       the record: read from the store on first use, else a fresh one
//   BaseData<T>::LastLoad       what the first use found (for the diagnostic log)
//   SavingRefused               whether a load outcome forbids saving over the stored text
//   FoundDamage                 whether a load outcome found an unreadable stored text
//   BaseData<T>::SaveData       writes the record under DataKey
//   BaseData<T>::SaveText       writes a text made of the record, at once or handed to the store's writer
//   BaseData<T>::TakeLateSaveOutcome whether the last handed-over save that ended reached the store
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/format/key_value_store.hpp"
#include "records/format/record_salvage.hpp"
#include "records/format/record_text.hpp"

namespace Zelto::Sudoku {

// What the first use of a record found in the store.
enum class LoadOutcome {
    NotLoaded,     // the record has not been used since the store was chosen
    Fresh,         // no stored text (a first start) or no store: constructor defaults
    Loaded,        // the stored text was read
    KeptAside,     // the stored text was unreadable, or read but holding values no version
                   // writes; it is kept under `kept_under`, and the record is what could still
                   // be read of it (`salvaged`) or fresh
    NotKeptAside,  // unreadable and the copy could not be written: saving is refused, so the
                   // stored text is never replaced (the record is salvaged or fresh as above)
    ReadFailed,    // the store could not be read: not a first start; the record is fresh and
                   // saving is refused, so whatever is stored stays as it was
};

// Whether saving the record of this load could replace stored data that was never read.
constexpr bool SavingRefused(LoadOutcome outcome)
{
    return outcome == LoadOutcome::NotKeptAside || outcome == LoadOutcome::ReadFailed;
}

struct LoadReport {
    LoadOutcome outcome = LoadOutcome::NotLoaded;
    std::string kept_under;  // the key of the kept copy (KeptAside)
    // A text kept aside (KeptAside, NotKeptAside) that was JSON: read member by member, and the
    // members that took their defaults (their paths; empty when only the form was wrong): of the
    // wrong kind, or of a value the record's RepairAfterRead sets right (a game that cannot be
    // continued, a count below zero, ...).
    bool salvaged = false;
    std::vector<std::string> reset_members;
};

// Whether the first use of a record found damaged data that the player should hear about.
constexpr bool FoundDamage(LoadOutcome outcome)
{
    return outcome == LoadOutcome::KeptAside || outcome == LoadOutcome::NotKeptAside;
}

// Keeps an unreadable stored text under `base_key` (or base_key + ".2", ".3", ... when an
// earlier, different copy is already there: no copy is ever overwritten). The key used, or none
// when the store refused every write.
std::optional<std::string> KeepUnreadableText(KeyValueStore& store, const std::string& base_key,
                                              const std::string& text);

template <class T>
class BaseData {
public:
    static std::string DataKey() { return std::string("Zelto_") + T::kClassName + "_Key"; }
    static std::string UnreadableKey() { return DataKey() + ".unreadable"; }

    // Chooses the store (none: records live only in memory) and forgets the loaded record, so
    // the next Instance reads again. The application calls it once at start-up.
    static void UseStore(KeyValueStore* store)
    {
        Held() = Holder{};
        Held().store = store;
    }

    static T& Instance()
    {
        Holder& held = Held();
        if (!held.instance) held.instance = Load(held);
        return *held.instance;
    }

    static const LoadReport& LastLoad() { return Held().report; }

    // Writes this record under DataKey, replacing what was there. False when no store is chosen,
    // the store refused the write, the store could not be read at load, or an unreadable stored
    // text could not be kept aside.
    bool SaveData() const
    {
        return SaveText(WriteRecordText(static_cast<const T&>(*this)), false) == SaveOutcome::Written;
    }

    // Writes `text`, this record's WriteRecordText made by the caller, as SaveData does; `later`:
    // handed to a store that writes on a thread of its own, whose outcome TakeLateSaveOutcome tells.
    static SaveOutcome SaveText(const std::string& text, bool later)
    {
        Holder& held = Held();
        if (held.store == nullptr || SavingRefused(held.report.outcome)) return SaveOutcome::Refused;
        if (later) return held.store->SetLater(DataKey(), text);
        return held.store->Set(DataKey(), text) ? SaveOutcome::Written : SaveOutcome::Refused;
    }

    // Whether the last handed-over save that ended since the last call reached the store.
    static std::optional<bool> TakeLateSaveOutcome()
    {
        Holder& held = Held();
        return held.store != nullptr ? held.store->TakeLateOutcome() : std::nullopt;
    }

protected:
    BaseData() = default;

private:
    struct Holder {
        KeyValueStore* store = nullptr;
        std::unique_ptr<T> instance;
        LoadReport report;
    };

    static Holder& Held()
    {
        static Holder held;
        return held;
    }

    static std::unique_ptr<T> Load(Holder& held)
    {
        held.report = LoadReport{};
        held.report.outcome = LoadOutcome::Fresh;
        const StoredText stored = held.store ? held.store->Read(DataKey()) : StoredText{};
        if (stored.outcome == ReadOutcome::Failed) {
            held.report.outcome = LoadOutcome::ReadFailed;
            return std::make_unique<T>();
        }
        if (stored.outcome == ReadOutcome::Missing) return std::make_unique<T>();
        // Read into a temporary and check it; only a complete record replaces the fresh one.
        std::optional<T> read = ReadRecordText<T>(stored.text);
        if (!read) {
            KeepAside(held, stored.text);
            // One damaged member must not cost the player everything else in the record.
            read = SalvageRecordText<T>(stored.text, held.report.reset_members);
            if (!read) return std::make_unique<T>();
        }
        std::vector<std::string> repaired;
        read->RepairAfterRead(repaired);
        // A value set right is the player's data changed: the original is kept like any
        // unreadable text, and the player hears which part was reset.
        if (!repaired.empty() && !FoundDamage(held.report.outcome)) KeepAside(held, stored.text);
        if (FoundDamage(held.report.outcome)) {
            held.report.salvaged = true;
            held.report.reset_members.insert(held.report.reset_members.end(), repaired.begin(), repaired.end());
        } else {
            held.report.outcome = LoadOutcome::Loaded;
        }
        return std::make_unique<T>(std::move(*read));
    }

    static void KeepAside(Holder& held, const std::string& text)
    {
        const auto kept = KeepUnreadableText(*held.store, UnreadableKey(), text);
        held.report.outcome = kept ? LoadOutcome::KeptAside : LoadOutcome::NotKeptAside;
        held.report.kept_under = kept.value_or("");
    }
};

}  // namespace Zelto::Sudoku
