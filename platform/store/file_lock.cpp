// FileLock on flock(2): unlike the record locks SQLite takes, it is owned by the open file, so the
// first of two copies started together holds it before either touches the database.
#include "platform/store/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zs::platform::store {

Result<FileLock> FileLock::Take(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // flock needs no write access: a lock file beside a read-only store still orders the copies.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        const int error = errno;
        const Errc kind = error == ENOENT                                       ? Errc::NotFound
                          : error == EACCES || error == EROFS || error == EPERM ? Errc::AccessDenied
                                                                                : Errc::Io;
        return Fail(kind, "cannot open the lock file " + path.string() + ": " + std::strerror(error));
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(error == EWOULDBLOCK ? Errc::Locked : Errc::Io,
                    "cannot lock " + path.string() + ": " + std::strerror(error));
    }
    return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace zs::platform::store
