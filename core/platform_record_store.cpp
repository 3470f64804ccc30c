// PlatformRecordStore: the records' reads and writes passed to the platform store, failures logged.
#include "core/platform_record_store.hpp"

#include "platform/log.hpp"

namespace GameFrame::Base {

using Zelto::Sudoku::ReadOutcome;
using Zelto::Sudoku::StoredText;

// Folds Read's three results into two: a missing key and a failed read both come back as nullopt.
// A caller that has to tell them apart, for example before saving over a record, should use Read.
std::optional<std::string> PlatformRecordStore::Get(const std::string& key)
{
    StoredText read = Read(key);
    if (read.outcome != ReadOutcome::Found) {
        return std::nullopt;
    }
    return std::move(read.text);
}

StoredText PlatformRecordStore::Read(const std::string& key)
{
    auto value = store_.Get(key);
    // Two layers are unwrapped here: first whether the store answered at all, then whether its
    // answer holds a value. Only the first kind of miss is counted and logged.
    if (!value) {
        ++readFailures_;
        zs::platform::log::Error("cannot read \"" + key + "\" from the store: " + value.GetError().message);
        return {ReadOutcome::Failed, {}};
    }
    if (!value.Value()) {
        return {};
    }
    return {ReadOutcome::Found, std::move(*value.Value())};
}

namespace {

void LogWriteFailure(const std::string& key, const zs::platform::Error& error)
{
    zs::platform::log::Error("cannot write \"" + key + "\" to the store: " + error.message);
}

}  // namespace

bool PlatformRecordStore::Set(const std::string& key, const std::string& value)
{
    const zs::platform::Status written = store_.Set(key, value);
    if (!written) {
        ++writeFailures_;
        LogWriteFailure(key, written.GetError());
    }
    return written.Ok();
}

// Only a refusal is known, and counted, at once. HandedOver means the write is still pending, and
// its failure is counted later in TakeLateOutcome.
Zelto::Sudoku::SaveOutcome PlatformRecordStore::SetLater(const std::string& key, const std::string& value)
{
    const auto handed = store_.SetLater(key, value);
    if (!handed) {
        ++writeFailures_;
        LogWriteFailure(key, handed.GetError());
        return Zelto::Sudoku::SaveOutcome::Refused;
    }
    return handed.Value() == zs::platform::store::WriteTiming::Behind ? Zelto::Sudoku::SaveOutcome::HandedOver
                                                                      : Zelto::Sudoku::SaveOutcome::Written;
}

std::optional<bool> PlatformRecordStore::TakeLateOutcome()
{
    const std::optional<zs::platform::Status> outcome = store_.TakeLateOutcome();
    if (outcome && !*outcome) {
        ++writeFailures_;
        zs::platform::log::Error("a save written behind the frame did not reach the store: " +
                                 outcome->GetError().message);
    }
    // The outer optional says whether an outcome was waiting, the inner bool whether that write
    // succeeded. A failed write gives an engaged optional holding false, so test for presence
    // before reading the value.
    return outcome ? std::optional<bool>(outcome->Ok()) : std::nullopt;
}

}  // namespace GameFrame::Base
