// SqliteStore: one table of (key, value) texts; every write is its own autocommit transaction.
#include "platform/store/sqlite_store.hpp"

#include <sqlite3.h>

#include <cctype>
#include <initializer_list>

#include "platform/log.hpp"

namespace zs::platform::store {
namespace {

Error FromSqlite(int code, sqlite3* db, const std::string& what)
{
    Errc kind = Errc::Internal;
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: kind = Errc::Locked; break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: kind = Errc::Corrupt; break;
    case SQLITE_CANTOPEN: kind = Errc::NotFound; break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: kind = Errc::AccessDenied; break;
    case SQLITE_FULL:
    case SQLITE_IOERR: kind = Errc::Io; break;
    case SQLITE_TOOBIG: kind = Errc::TooLarge; break;
    default: break;
    }
    const char* detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return Fail(kind, what + ": " + detail);
}

// A prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return code_ == SQLITE_OK; }
    int Code() const { return code_; }
    void Bind(int index, std::string_view text)
    {
        if (code_ == SQLITE_OK) {
            code_ = sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step()
    {
        if (code_ != SQLITE_OK && code_ != SQLITE_ROW) {
            return code_;
        }
        code_ = sqlite3_step(stmt_);
        return code_;
    }
    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(stmt_, column));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

// Runs one statement that returns at most one text row; returns that text (empty without a row).
Result<std::string> RunForText(sqlite3* db, const char* sql, const std::string& what)
{
    Statement statement(db, sql);
    int code = statement.Step();
    if (code == SQLITE_ROW) {
        return statement.Text(0);
    }
    if (code == SQLITE_DONE) {
        return std::string();
    }
    return FromSqlite(code, db, what);
}

Status Run(sqlite3* db, const char* sql, const std::string& what)
{
    auto result = RunForText(db, sql, what);
    if (!result) {
        return result.GetError();
    }
    return {};
}

// One statement that changes the table, its parameters bound in order; autocommit makes it one transaction.
Status Write(sqlite3* db, const char* sql, std::initializer_list<std::string_view> texts, const std::string& what)
{
    Statement statement(db, sql);
    int index = 0;
    for (std::string_view text : texts) {
        statement.Bind(++index, text);
    }
    int code = statement.Step();
    if (code != SQLITE_DONE) {
        return FromSqlite(code, db, what);
    }
    return {};
}

// Settings first, then a check that the file is a sound database, then the table.
Status Prepare(sqlite3* db, const std::string& path)
{
    // Exclusive locking before the first access: the lock is then held for the whole session and
    // WAL needs no shared-memory file.
    for (const char* pragma : {"PRAGMA locking_mode=EXCLUSIVE", "PRAGMA synchronous=FULL"}) {
        if (Status status = Run(db, pragma, "cannot configure " + path); !status) {
            return status;
        }
    }
    auto mode = RunForText(db, "PRAGMA journal_mode=WAL", "cannot open " + path);
    if (!mode) {
        return mode.GetError();
    }
    if (mode.Value() != "wal") {
        return Fail(Errc::Internal, "cannot switch " + path + " to write-ahead logging");
    }
    for (const char* step : {"BEGIN EXCLUSIVE", "COMMIT"}) {
        if (Status status = Run(db, step, "cannot lock " + path); !status) {
            return status;
        }
    }
    auto check = RunForText(db, "PRAGMA quick_check", "cannot check " + path);
    if (!check) {
        return check.GetError();
    }
    if (check.Value() != "ok") {
        return Fail(Errc::Corrupt, path + " is damaged: " + check.Value());
    }
    return Run(db,
               "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
               "WITHOUT ROWID",
               "cannot create the table in " + path);
}

// A file: URI of a local path; every byte but the unreserved ones and '/' is escaped.
std::string FileUri(const std::filesystem::path& path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri;
}

// A connection for reading only to the database at `uri`, checked to be sound.
Result<sqlite3*> OpenForReading(const std::string& uri, const std::string& path)
{
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code != SQLITE_OK) {
        Error failure = FromSqlite(code, db, "cannot open " + path + " for reading");
        sqlite3_close_v2(db);
        return failure;
    }
    sqlite3_extended_result_codes(db, 1);
    auto check = RunForText(db, "PRAGMA quick_check", "cannot check " + path);
    if (!check || check.Value() != "ok") {
        sqlite3_close_v2(db);
        return check ? Fail(Errc::Corrupt, path + " is damaged: " + check.Value()) : check.GetError();
    }
    return db;
}

Error ReadOnlyWrite(std::string_view key)
{
    return Fail(Errc::AccessDenied, "cannot write '" + std::string(key) + "': the store is open for reading only");
}

}  // namespace

std::filesystem::path SqliteStore::LockPath(const std::filesystem::path& path) { return path.string() + ".lock"; }

Result<std::unique_ptr<SqliteStore>> SqliteStore::Open(const std::filesystem::path& path)
{
    // The lock comes first: two copies that both reached SQLite's own locks would each hold a shared
    // lock and wait for the other's to go, and both give up.
    auto lock = FileLock::Take(LockPath(path));
    if (!lock) {
        return lock.GetError();
    }
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        Error error = FromSqlite(code, db, "cannot open " + path.string());
        sqlite3_close_v2(db);
        return error;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 200);
    if (Status status = Prepare(db, path.string()); !status) {
        sqlite3_close_v2(db);
        return status.GetError();
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(db, std::move(lock).Value(), false));
}

Result<std::unique_ptr<SqliteStore>> SqliteStore::OpenReadOnly(const std::filesystem::path& path)
{
    // Without a lock file that can be made, no copy can write here either.
    auto lock = FileLock::Take(LockPath(path));
    if (!lock && lock.Code() == Errc::Locked) {
        return lock.GetError();
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return Fail(Errc::NotFound, "there is no store at " + path.string());
    }
    // Nothing can be written, so nothing changes the file while it is open: read it as it stands,
    // with no journal or shared-memory file beside it. A write-ahead log left by a crash holds the
    // last saves, and reading it needs a shared-memory file beside it, which this folder may not
    // take: the pair is read from a private copy. Without room for one, the file alone is read,
    // and the store says that its latest saves are missing.
    const std::filesystem::path wal = path.string() + "-wal";
    const bool pendingLog = std::filesystem::file_size(wal, error) > 0 && !error;
    PrivateCopy copy;
    bool recentSavesUnread = false;
    if (pendingLog) {
        auto made = PrivateCopy::Make(path);
        if (made) {
            copy = std::move(made).Value();
        } else {
            recentSavesUnread = true;
            log::Error(made.GetError().message + "; the latest saves in its write-ahead log are not read");
        }
    }
    auto db = copy.Database().empty() ? OpenForReading(FileUri(path) + "?immutable=1", path.string())
                                      : OpenForReading(FileUri(copy.Database()) + "?mode=ro", path.string());
    if (!db) {
        return db.GetError();
    }
    FileLock held = lock ? std::move(lock).Value() : FileLock();
    auto store = std::unique_ptr<SqliteStore>(new SqliteStore(db.Value(), std::move(held), true));
    store->copy_ = std::move(copy);
    store->recentSavesUnread_ = recentSavesUnread;
    return store;
}

SqliteStore::~SqliteStore() { sqlite3_close_v2(db_); }

Result<std::optional<std::string>> SqliteStore::Get(std::string_view key)
{
    Statement statement(db_, "SELECT value FROM kv WHERE key = ?1");
    statement.Bind(1, key);
    int code = statement.Step();
    if (code == SQLITE_ROW) {
        return std::optional<std::string>(statement.Text(0));
    }
    if (code == SQLITE_DONE) {
        return std::optional<std::string>();
    }
    return FromSqlite(code, db_, "cannot read '" + std::string(key) + "'");
}

Status SqliteStore::Set(std::string_view key, std::string_view value)
{
    if (readOnly_) {
        return ReadOnlyWrite(key);
    }
    return Write(db_,
                 "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                 {key, value}, "cannot write '" + std::string(key) + "'");
}

Status SqliteStore::Delete(std::string_view key)
{
    if (readOnly_) {
        return ReadOnlyWrite(key);
    }
    return Write(db_, "DELETE FROM kv WHERE key = ?1", {key}, "cannot delete '" + std::string(key) + "'");
}

Result<std::vector<std::string>> SqliteStore::Keys()
{
    Statement statement(db_, "SELECT key FROM kv ORDER BY key");
    std::vector<std::string> keys;
    int code;
    while ((code = statement.Step()) == SQLITE_ROW) {
        keys.push_back(statement.Text(0));
    }
    if (code != SQLITE_DONE) {
        return FromSqlite(code, db_, "cannot list the keys");
    }
    return keys;
}

}  // namespace zs::platform::store
