// The key-value store kept in one SQLite database file.
//
// The file is opened in WAL mode with synchronous=FULL and an exclusive lock held for the life of
// the store: a second process opening the same file gets Errc::Locked instead of racing writes.
// A file that is not a database, or a damaged one, gives Errc::Corrupt and is left untouched.
//
// Before SQLite sees the file, a FileLock on "<file>.lock" beside it is taken and held for the life
// of the store, so that of two copies started at the same moment exactly one opens it.
// OpenReadOnly reads a store that cannot be written (a read-only or immutable file or folder):
// every write then fails with Errc::AccessDenied. The saves a crashed run left in the write-ahead
// log are read too (from a private copy of the pair); RecentSavesUnread says when they could not be.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/file_lock.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/store/private_copy.hpp"

struct sqlite3;

namespace zs::platform::store {

class SqliteStore final : public KeyValueStore {
public:
    // Opens or creates the database at path; its folder must exist.
    static Result<std::unique_ptr<SqliteStore>> Open(const std::filesystem::path& path);
    // Opens an existing database for reading only; Errc::NotFound when there is none.
    static Result<std::unique_ptr<SqliteStore>> OpenReadOnly(const std::filesystem::path& path);
    static std::filesystem::path LockPath(const std::filesystem::path& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    Result<std::optional<std::string>> Get(std::string_view key) override;
    Status Set(std::string_view key, std::string_view value) override;
    Status Delete(std::string_view key) override;
    Result<std::vector<std::string>> Keys() override;
    bool ReadOnly() const { return readOnly_; }
    // Opened for reading with a write-ahead log beside it that could not be read: the latest saves are missing.
    bool RecentSavesUnread() const { return recentSavesUnread_; }

private:
    SqliteStore(sqlite3* db, FileLock lock, bool readOnly) : db_(db), lock_(std::move(lock)), readOnly_(readOnly) {}
    sqlite3* db_;
    FileLock lock_;  // released after the database is closed
    bool readOnly_;
    bool recentSavesUnread_ = false;
    PrivateCopy copy_;  // what a read-only store reads in place of its files; removed after the close
};

}  // namespace zs::platform::store
