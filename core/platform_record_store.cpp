// PlatformRecordStore: the records' reads and writes passed to the platform store, failures logged.
#include "core/platform_record_store.hpp"

#include "platform/log.hpp"

namespace GameFrame::Base {

using Zelto::Sudoku::ReadOutcome;
using Zelto::Sudoku::StoredText;

std::optional<std::string> PlatformRecordStore::Get(const std::string& key)
{
    // Going through Read means a failed read is counted and logged there, once. The caller gets
    // nullopt for a failed read and for a missing key alike, so code that must tell them apart has
    // to call Read.
    StoredText read = Read(key);
    if (read.outcome != ReadOutcome::Found) {
        return std::nullopt;
    }
    return std::move(read.text);
}

StoredText PlatformRecordStore::Read(const std::string& key)
{
    auto value = store_.Get(key);
    if (!value) {
        ++readFailures_;
        zs::platform::log::Error("cannot read \"" + key + "\" from the store: " + value.GetError().message);
        return {ReadOutcome::Failed, {}};
    }
    // The result has two layers: the outer one says whether the store answered, the inner optional
    // whether the key exists. An absent key is a normal answer, so readFailures_ stays as it is.
    if (!value.Value()) {
        return {};
    }
    return {ReadOutcome::Found, std::move(*value.Value())};
}

bool PlatformRecordStore::Set(const std::string& key, const std::string& value)
{
    const zs::platform::Status written = store_.Set(key, value);
    if (!written) {
        ++writeFailures_;
        zs::platform::log::Error("cannot write \"" + key + "\" to the store: " + written.GetError().message);
    }
    return written.Ok();
}

}  // namespace GameFrame::Base
