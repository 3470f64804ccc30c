// PlatformRecordStore: the records' key-value store on top of the platform's store (the SQLite file).
//
//   PlatformRecordStore       - adapts zs::platform::store::KeyValueStore to Zelto::Sudoku::KeyValueStore
//     Get / Read / Set        - the records' operations; failures are logged with the store's reason
//     SetLater / TakeLateOutcome - a write handed to the store's writer thread (where it has one),
//                               and its outcome; a failure is logged when it is taken
//     ReadFailures / WriteFailures - how many reads and writes failed (start-up reports, tests)
//
// Read keeps a failed read apart from a missing key, so a store that cannot be read is never
// taken for a first start and the root record is never saved over what it could not read.
#pragma once

#include <string>

#include "platform/store/key_value_store.hpp"
#include "records/format/key_value_store.hpp"

namespace GameFrame::Base {

class PlatformRecordStore final : public Zelto::Sudoku::KeyValueStore {
public:
    // `store` must outlive this adapter.
    explicit PlatformRecordStore(zs::platform::store::KeyValueStore& store) : store_(store) {}
    PlatformRecordStore(const PlatformRecordStore&) = delete;
    PlatformRecordStore& operator=(const PlatformRecordStore&) = delete;

    std::optional<std::string> Get(const std::string& key) override;
    Zelto::Sudoku::StoredText Read(const std::string& key) override;
    bool Set(const std::string& key, const std::string& value) override;
    Zelto::Sudoku::SaveOutcome SetLater(const std::string& key, const std::string& value) override;
    std::optional<bool> TakeLateOutcome() override;

    int ReadFailures() const { return readFailures_; }
    int WriteFailures() const { return writeFailures_; }

private:
    zs::platform::store::KeyValueStore& store_;
    int readFailures_ = 0;
    int writeFailures_ = 0;
};

}  // namespace GameFrame::Base
