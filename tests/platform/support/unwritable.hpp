// Makes a file or folder that this process cannot write, until scope end: without write permission
// for an ordinary user, immutable for root (whom permissions do not stop).
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace zs::platform::testing {

class Unwritable {
public:
    Unwritable() = default;
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable()
    {
        for (auto it = paths_.rbegin(); it != paths_.rend(); ++it) {
            Change(*it, false);
        }
    }

    // False when the file system cannot make it so (then the test has nothing to show).
    bool Add(const std::filesystem::path& path)
    {
        if (!Change(path, true)) {
            return false;
        }
        paths_.push_back(path);
        return true;
    }

private:
    static bool Change(const std::filesystem::path& path, bool locked)
    {
        if (::geteuid() != 0) {
            struct stat info {};
            if (::stat(path.c_str(), &info) != 0) {
                return false;
            }
            const mode_t write = S_IWUSR | S_IWGRP | S_IWOTH;
            return ::chmod(path.c_str(), locked ? (info.st_mode & ~write) : (info.st_mode | S_IWUSR)) == 0;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool changed = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (changed) {
            flags = locked ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            changed = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return changed;
    }

    std::vector<std::filesystem::path> paths_;
};

}  // namespace zs::platform::testing
