// Whole-file reads and atomic whole-file writes on POSIX descriptors.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/fs/folder.hpp"

namespace zs::platform::fs {
namespace {

// Reads whole files under a size limit, and writes them either in place or through a temporary
// file and a rename. Descriptor closes the file on early returns, while the two writers take the
// number back with Release because they need the result of close itself. A failing call's errno is
// copied before another call can overwrite it, and FromErrno turns it into the error kind that
// callers see.
Error FromErrno(int code, const std::string& what)
{
    Errc kind = Errc::Io;
    // ENOTDIR means that a parent in the path is not a folder, so the name cannot exist beneath
    // it: also a missing file.
    if (code == ENOENT || code == ENOTDIR) {
        kind = Errc::NotFound;
    } else if (code == EACCES || code == EPERM || code == EROFS) {
        kind = Errc::AccessDenied;
    }
    return Fail(kind, what + ": " + std::strerror(code));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // After this the caller must close the descriptor; the -1 stops the destructor from closing a
    // number that may by then belong to another file.
    int Release()
    {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// One write may take only part of the data: if 4 of 10 bytes are accepted, the pointer moves on 4
// and 6 remain. With size 0 it succeeds without reading from data.
bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A rename changes the folder's entry, which flushing the file does not cover. Failures here are
// not reported, as the new content is already in place.
void SyncFolderOf(const std::filesystem::path& path)
{
    Descriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) {
        ::fsync(folder.Get());
    }
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path, std::uint64_t limit)
{
    // O_NONBLOCK: opening a named pipe would otherwise wait for a writer before fstat could refuse it.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) {
        return FromErrno(errno, "cannot open " + path.string());
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        return FromErrno(errno, "cannot read " + path.string());
    }
    if (S_ISDIR(info.st_mode)) {
        return Fail(Errc::Corrupt, path.string() + " is a folder, not a file");
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail(Errc::Corrupt, path.string() + " is not a regular file");
    }
    const auto tooLarge = [&] {
        return Fail(Errc::TooLarge, path.string() + " is larger than " + std::to_string(limit) + " bytes");
    };
    // A file of exactly limit bytes passes; one byte more is refused before anything is read.
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        return tooLarge();
    }
    std::vector<std::uint8_t> bytes;
    // The size is only a hint for the allocation; the loop reads until read returns 0, so a file
    // that grew or shrank is still handled.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return FromErrno(errno, "cannot read " + path.string());
        }
        if (got == 0) {
            return bytes;
        }
        // The file may be growing while it is read.
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            // Checked before the chunk is appended, so bytes does not grow past the limit.
            return tooLarge();
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

Status WriteFileInPlace(const std::filesystem::path& path, const void* data, std::size_t size)
{
    // O_TRUNC empties the file before the first write, so a failure leaves it empty or partly
    // written; WriteFileAtomically keeps the old content instead.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644));
    if (file.Get() < 0) {
        return FromErrno(errno, "cannot write " + path.string());
    }
    bool written = WriteAll(file.Get(), data, size);
    // Saved now because close may change errno; a close error replaces it only if the writing had
    // succeeded, so the first failure is the one reported.
    int writeError = errno;
    // A full disk may show itself only when the last blocks are handed over at close.
    if (::close(file.Release()) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        return FromErrno(writeError, "cannot write " + path.string());
    }
    return {};
}

Status WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size)
{
    // The temporary file must sit in the target's folder, since rename cannot cross file systems.
    // mkostemp fills in the X's in this string, which then holds the real name for the later
    // calls.
    std::string temp = path.string() + ".tmp-XXXXXX";
    Descriptor file(::mkostemp(temp.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        return FromErrno(errno, "cannot write in " + path.parent_path().string());
    }
    // Flushed before the rename; otherwise a crash could leave the final name pointing at content
    // that never reached the disk.
    bool written = WriteAll(file.Get(), data, size) && ::fsync(file.Get()) == 0;
    int writeError = errno;
    if (::close(file.Release()) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return FromErrno(writeError, "cannot write " + path.string());
    }
    // Temporary files are created 0600; the file gets the usual mode for user data.
    ::chmod(temp.c_str(), 0644);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Copied first, because unlink may change errno.
        int renameError = errno;
        ::unlink(temp.c_str());
        return FromErrno(renameError, "cannot replace " + path.string());
    }
    SyncFolderOf(path);
    return {};
}

}  // namespace zs::platform::fs
