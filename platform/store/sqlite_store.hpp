// The key-value store kept in one SQLite database file.
//
// The file is opened in WAL mode with synchronous=FULL and an exclusive lock held for the life of
// the store: a second process opening the same file gets Errc::Locked instead of racing writes.
// A file that is not a database, or a damaged one, gives Errc::Corrupt and is left untouched.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/key_value_store.hpp"

struct sqlite3;

namespace zs::platform::store {

class SqliteStore final : public KeyValueStore {
public:
    // Opens or creates the database at path; its folder must exist.
    static Result<std::unique_ptr<SqliteStore>> Open(const std::filesystem::path& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    Result<std::optional<std::string>> Get(std::string_view key) override;
    Status Set(std::string_view key, std::string_view value) override;
    Status Delete(std::string_view key) override;
    Result<std::vector<std::string>> Keys() override;

private:
    explicit SqliteStore(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

}  // namespace zs::platform::store
