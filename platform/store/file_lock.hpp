// FileLock: an advisory lock on a whole file that one process at a time holds, for as long as the
// FileLock lives. The kernel drops it when the process ends, however it ends, so a crash never
// leaves a stale lock behind.
//
//   Take     - the lock on a file, made when it is missing; Errc::Locked when another process holds it
//   Held     - false for a FileLock that holds nothing (default-made or moved from)
#pragma once

#include <filesystem>

#include "platform/core/result.hpp"

namespace zs::platform::store {

class FileLock {
public:
    FileLock() = default;
    // Never waits. A file that cannot be made (a read-only folder) is opened for reading when it
    // exists; otherwise Errc::NotFound (no such folder) or Errc::AccessDenied.
    static Result<FileLock> Take(const std::filesystem::path& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool Held() const { return fd_ >= 0; }

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace zs::platform::store
