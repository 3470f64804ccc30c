// Folder: every name goes through ResolveInside before it touches the disk.
#include "platform/fs/folder.hpp"

#include <algorithm>
#include <system_error>

#include "platform/fs/safe_path.hpp"

namespace zs::platform::fs {
namespace {

// Offers reading, writing, listing and removing by name beneath one root, with failures returned
// as values. Methods that only look use Resolve, while those that change the disk use
// ResolveForWrite, which first refuses read-only folders and empty names. File content passes
// through ReadFileBytes and WriteFileAtomically, and the text methods are thin layers over the
// byte ones. A Folder holds just its root and a writable flag, so each call sees the disk as it is
// then.
Error FromErrorCode(const std::error_code& error, const std::string& what)
{
    Errc kind = Errc::Io;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        kind = Errc::NotFound;
    } else if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
               error == std::errc::read_only_file_system) {
        kind = Errc::AccessDenied;
    }
    return Fail(kind, what + ": " + error.message());
}

}  // namespace

Result<Folder> Folder::OpenWritable(const std::filesystem::path& root)
{
    std::error_code error;
    std::filesystem::create_directories(root, error);
    if (error) {
        return FromErrorCode(error, "cannot create the folder " + root.string());
    }
    // Made absolute once, so a later change of working folder does not move the root. The normal
    // form is worked out on the text alone: /data/./old/../game becomes /data/game.
    Folder folder(std::filesystem::absolute(root, error).lexically_normal(), true);
    // A probe write finds a read-only folder now rather than at the first save.
    static constexpr char kProbe[] = ".write-probe";
    // Uses the same route as a real save, so creating, flushing and renaming are all tried; size 0
    // still creates a file.
    Status probe = folder.WriteBytes(kProbe, "", 0);
    if (!probe) {
        return Fail(Errc::AccessDenied,
                    "the folder " + root.string() + " cannot be written: " + probe.GetError().message);
    }
    // The outcome is not checked: a probe file left behind does not make the opening fail.
    std::filesystem::remove(folder.root_ / kProbe, error);
    return folder;
}

Folder Folder::ReadOnly(const std::filesystem::path& root)
{
    std::error_code error;
    return Folder(std::filesystem::absolute(root, error).lexically_normal(), false);
}

Result<std::filesystem::path> Folder::Resolve(std::string_view name) const { return ResolveInside(root_, name); }

Result<std::filesystem::path> Folder::ResolveForWrite(std::string_view name) const
{
    if (!writable_) {
        return Fail(Errc::AccessDenied, "the folder " + root_.string() + " is read-only");
    }
    // An empty name means the root itself when listing; refusing it here keeps Remove and the
    // writers from acting on the root through it.
    if (name.empty()) {
        return Fail(Errc::InvalidArgument, "a file needs a name");
    }
    return Resolve(name);
}

bool Folder::Exists(std::string_view name) const
{
    auto path = Resolve(name);
    std::error_code error;
    // A name that Resolve refuses and a lookup that fails both give false; the error is not passed
    // on.
    return path && std::filesystem::exists(path.Value(), error);
}

Result<std::vector<std::uint8_t>> Folder::ReadBytes(std::string_view name, std::uint64_t limit) const
{
    auto path = Resolve(name);
    if (!path) {
        return path.GetError();
    }
    return ReadFileBytes(path.Value(), limit);
}

Result<std::string> Folder::ReadText(std::string_view name, std::uint64_t limit) const
{
    auto bytes = ReadBytes(name, limit);
    if (!bytes) {
        return bytes.GetError();
    }
    // The bytes are copied unchanged: no encoding check, no line-end conversion, and zero bytes
    // are kept.
    return std::string(bytes.Value().begin(), bytes.Value().end());
}

Status Folder::WriteBytes(std::string_view name, const void* data, std::size_t size) const
{
    auto path = ResolveForWrite(name);
    if (!path) {
        return path.GetError();
    }
    return WriteFileAtomically(path.Value(), data, size);
}

Status Folder::WriteText(std::string_view name, std::string_view text) const
{
    return WriteBytes(name, text.data(), text.size());
}

Result<std::vector<std::string>> Folder::List(std::string_view name) const
{
    auto path = Resolve(name);
    if (!path) {
        return path.GetError();
    }
    std::error_code error;
    std::vector<std::string> names;
    // increment(error) reports a failure where ++ would throw. The check after the loop then
    // returns the error rather than a partial list.
    for (std::filesystem::directory_iterator it(path.Value(), error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) {
        return FromErrorCode(error, "cannot list " + path.Value().string());
    }
    // The directory iterator gives no fixed order. Sorting compares bytes, so "B" comes before
    // "a".
    std::sort(names.begin(), names.end());
    return names;
}

Status Folder::MakeFolder(std::string_view name) const
{
    auto path = ResolveForWrite(name);
    if (!path) {
        return path.GetError();
    }
    std::error_code error;
    std::filesystem::create_directories(path.Value(), error);
    // Tests the error and not the return value, which is also false when the folder already
    // exists; that case counts as success.
    if (error) {
        return FromErrorCode(error, "cannot create " + path.Value().string());
    }
    return {};
}

Status Folder::Remove(std::string_view name) const
{
    auto path = ResolveForWrite(name);
    if (!path) {
        return path.GetError();
    }
    std::error_code error;
    // remove returns false both for a missing entry and for a failure. Only a missing one leaves
    // error clear; a folder that still has entries sets it and is reported below.
    if (!std::filesystem::remove(path.Value(), error) && !error) {
        return Fail(Errc::NotFound, "nothing to remove at " + path.Value().string());
    }
    if (error) {
        return FromErrorCode(error, "cannot remove " + path.Value().string());
    }
    return {};
}

}  // namespace zs::platform::fs
