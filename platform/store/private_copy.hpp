// PrivateCopy: a database file and its write-ahead log copied into a folder of this process's own
// (mode 0700 under the system's temporary folder), removed with the copy.
//
// A store in a folder that cannot be written cannot have its log read in place: SQLite needs a
// shared-memory file beside a log it reads. The copy can, and reading it leaves the original as it was.
#pragma once

#include <filesystem>

#include "platform/core/result.hpp"

namespace zs::platform::store {

class PrivateCopy {
public:
    // Copies `database` and "<database>-wal"; Errc::Io when the temporary folder cannot take them.
    static Result<PrivateCopy> Make(const std::filesystem::path& database);
    PrivateCopy() = default;
    PrivateCopy(PrivateCopy&& other) noexcept;
    PrivateCopy& operator=(PrivateCopy&& other) noexcept;
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    ~PrivateCopy();

    // The copied database; empty for a default-made copy.
    const std::filesystem::path& Database() const { return database_; }

private:
    void Remove();
    std::filesystem::path folder_;
    std::filesystem::path database_;
};

}  // namespace zs::platform::store
