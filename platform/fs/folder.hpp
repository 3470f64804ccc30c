// One folder of the game (the persistent data folder or the read-only streaming assets).
//
//   Folder::OpenWritable - a folder that is created if missing and must accept writes
//   Folder::ReadOnly     - a folder that is only read; writes to it are refused
//   Folder::Root         - its absolute location
//   Folder::Resolve      - the path of a name inside it (UnsafeName for names that escape)
//   Folder::Exists       - whether a name exists
//   Folder::ReadBytes / ReadText   - a whole regular file, up to a size limit
//   Folder::WriteBytes / WriteText - a whole file, atomically (temporary file, then rename)
//   Folder::List         - the entries of a sub-folder ("" for the root), sorted
//   Folder::MakeFolder   - create a sub-folder and its parents
//   Folder::Remove       - delete a file or an empty sub-folder
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.hpp"

namespace zs::platform::fs {

// The largest file read whole unless a caller sets its own, smaller limit: more than any bundle or
// asset the game ships, far less than what a device file or a runaway file would fill memory with.
inline constexpr std::uint64_t kLargestRead = 256ull * 1024 * 1024;

class Folder {
public:
    // Creates root (and its parents) when missing and checks that a file can be written in it.
    static Result<Folder> OpenWritable(const std::filesystem::path& root);
    // A folder that may not exist; reads of a missing folder fail with NotFound.
    static Folder ReadOnly(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return root_; }
    bool IsWritable() const { return writable_; }

    Result<std::filesystem::path> Resolve(std::string_view name) const;
    bool Exists(std::string_view name) const;
    Result<std::vector<std::uint8_t>> ReadBytes(std::string_view name, std::uint64_t limit = kLargestRead) const;
    Result<std::string> ReadText(std::string_view name, std::uint64_t limit = kLargestRead) const;
    Status WriteBytes(std::string_view name, const void* data, std::size_t size) const;
    Status WriteText(std::string_view name, std::string_view text) const;
    Result<std::vector<std::string>> List(std::string_view name = "") const;
    Status MakeFolder(std::string_view name) const;
    Status Remove(std::string_view name) const;

private:
    Folder(std::filesystem::path root, bool writable) : root_(std::move(root)), writable_(writable) {}
    Result<std::filesystem::path> ResolveForWrite(std::string_view name) const;

    std::filesystem::path root_;
    bool writable_ = false;
};

// Reads a whole regular file of at most `limit` bytes. NotFound, AccessDenied or Io when it cannot
// be read; Corrupt for a folder, device or pipe (never waited on); TooLarge over the limit.
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path, std::uint64_t limit = kLargestRead);

// Writes a whole file where it is, for files the user names (a picture, maybe on a pipe or a
// device); every write and the close are checked, so a full disk is an error, not a short file.
Status WriteFileInPlace(const std::filesystem::path& path, const void* data, std::size_t size);

// Replaces a file's content atomically: write a temporary file beside it, flush it, rename it over.
Status WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size);

}  // namespace zs::platform::fs
