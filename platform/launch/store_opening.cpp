// Opening the SQLite store of the data folder, working around what the game can live with.
#include "platform/launch/store_opening.hpp"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/launch/platform_services.hpp"
#include "platform/store/sqlite_store.hpp"
#include "platform/store/write_behind_store.hpp"

namespace zs::platform::launch {
namespace {

std::string Timestamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Keeps a damaged database (and its journal) beside the fresh one, so that nothing is thrown away.
Status MoveAside(const std::filesystem::path& path, const std::string& suffix)
{
    for (const char* part : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = path.string() + part;
        std::error_code error;
        if (!std::filesystem::exists(from, error)) {
            continue;
        }
        std::filesystem::rename(from, path.string() + suffix + part, error);
        if (error) {
            return Fail(Errc::Io, "cannot move " + from.string() + " aside: " + error.message());
        }
    }
    return {};
}

// Nothing can be kept. Where no store file is there yet the run is a first start that cannot be
// saved, as in a read-only folder; a file that is there but cannot be opened may hold the
// player's progress, so it is never taken for an empty store.
OpenedStore Unusable(const std::filesystem::path& path, std::vector<std::string>& notices, const std::string& why)
{
    std::error_code error;
    const bool there = std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
    return OpenedStore::NothingKept(why, there, notices);
}

// The saves of a running game are written behind the frame loop, on the store's own thread.
OpenedStore WritableBehind(std::unique_ptr<store::SqliteStore> store)
{
    return OpenedStore::Writable(std::make_unique<store::WriteBehindStore>(std::move(store)));
}

Error HeldByAnotherCopy(const std::filesystem::path& path)
{
    return Fail(Errc::Locked, "another copy of the game is using " + path.string());
}

// The saved progress of a store that cannot be written is still the player's: it is read, and
// the game plays on without saving. Without a readable store, nothing is kept.
Result<OpenedStore> ReadOnlyOrUnusable(const std::filesystem::path& path, std::vector<std::string>& notices,
                                       const std::string& why)
{
    auto opened = store::SqliteStore::OpenReadOnly(path);
    if (!opened && opened.Code() == Errc::Locked) {
        return HeldByAnotherCopy(path);
    }
    if (!opened) {
        if (opened.Code() != Errc::NotFound) {
            notices.push_back(opened.GetError().message);
        }
        return Unusable(path, notices, why);
    }
    notices.push_back("The saved data is read from " + path.string() + ", but progress will not be saved: " + why);
    OpenedStore readOnly;
    readOnly.recentSavesUnread = opened.Value()->RecentSavesUnread();
    if (readOnly.recentSavesUnread) {
        notices.push_back("The latest saves of " + path.string() +
                          " are in its write-ahead log, which could not be read");
    }
    readOnly.store = std::move(opened).Value();
    readOnly.readOnly = true;
    return readOnly;
}

}  // namespace

Result<OpenedStore> OpenStore(const fs::Folder& data, std::vector<std::string>& notices)
{
    const std::filesystem::path path = data.Root() / kStoreFile;
    if (!data.IsWritable()) {
        return ReadOnlyOrUnusable(path, notices, "the data folder " + data.Root().string() + " cannot be written");
    }
    auto opened = store::SqliteStore::Open(path);
    if (!opened && opened.Code() == Errc::Locked) {
        return HeldByAnotherCopy(path);
    }
    if (!opened && (opened.Code() == Errc::AccessDenied || opened.Code() == Errc::Io)) {
        return ReadOnlyOrUnusable(path, notices, opened.GetError().message);
    }
    if (!opened && opened.Code() == Errc::Corrupt) {
        const std::string suffix = ".damaged-" + Timestamp();
        if (Status moved = MoveAside(path, suffix); !moved) {
            return Unusable(path, notices, moved.GetError().message);
        }
        const std::filesystem::path copy = path.string() + suffix;
        notices.push_back("The saved data was damaged; it is kept as " + copy.string() +
                          " and a fresh store was started");
        opened = store::SqliteStore::Open(path);
        if (opened) {
            OpenedStore fresh = WritableBehind(std::move(opened).Value());
            fresh.damagedCopy = copy;
            return fresh;
        }
    }
    if (!opened) {
        return Unusable(path, notices, opened.GetError().message);
    }
    return WritableBehind(std::move(opened).Value());
}

}  // namespace zs::platform::launch
