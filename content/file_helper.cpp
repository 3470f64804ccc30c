// FileHelper: path text rules and whole-file reads and writes through the platform's folder service.
#include "content/file_helper.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/fs/folder.hpp"
#include "platform/fs/safe_path.hpp"

namespace GameFrame::Common {
namespace {

using zs::platform::Errc;
using zs::platform::Fail;
using zs::platform::Status;

// The character before the match must be a slash, so "ui/icon.png" matches "icon.png" but
// "myicon.png" does not. The strict size test keeps that index in range, since equal lengths would
// leave no character in front.
bool EndsWithSlashThen(std::string_view longer, std::string_view shorter)
{
    return longer.size() > shorter.size() && longer.ends_with(shorter) &&
           longer[longer.size() - shorter.size() - 1] == '/';
}

Status MakeParentFolder(const std::filesystem::path& file)
{
    // The error_code overload reports failure without throwing. A folder that already exists is no
    // error, and a bare file name skips the call, leaving the error clear.
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (error) {
        return Fail(Errc::AccessDenied, "cannot create the folder of " + file.string() + ": " + error.message());
    }
    return {};
}

}  // namespace

std::string FileHelper::NormalizePath(std::string_view path)
{
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        // The cast to unsigned char matters: tolower is undefined for negative values, which a
        // plain char can hold for bytes above 127.
        char next = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Compares with the last character written, after backslashes have been turned, so mixed
        // runs collapse too: "UI\/Icon.PNG" becomes "ui/icon.png".
        if (next == '/' && !out.empty() && out.back() == '/') {
            continue;
        }
        out.push_back(next);
    }
    return out;
}

bool FileHelper::IsSameFile(std::string_view path1, std::string_view path2)
{
    if (path1 == path2) {
        return true;
    }
    const std::string a = NormalizePath(path1);
    const std::string b = NormalizePath(path2);
    // Names that differ only in letter case or slashes are one file: the rule exists to ignore both.
    return a == b || EndsWithSlashThen(a, b) || EndsWithSlashThen(b, a);
}

std::string FileHelper::GetFileName(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FileHelper::GetFileNameWithoutExtension(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    // The search covers the whole path, so the dot may lie in a folder name; comparing it with
    // nameStart rules that out. "v1.2/readme" comes back unchanged, "ui/icon.png" gives "ui/icon",
    // and "a.b.txt" loses only ".txt".
    const std::size_t dot = path.rfind('.');
    // A leading dot starts a hidden name, not an extension.
    if (dot == std::string_view::npos || dot <= nameStart) {
        return std::string(path);
    }
    return std::string(path.substr(0, dot));
}

bool FileHelper::Exists(const std::filesystem::path& path, std::string_view fileName)
{
    // A name that cannot be resolved inside the folder counts as absent, and so does a file whose
    // status cannot be read, because the error is dropped.
    auto file = zs::platform::fs::ResolveInside(path, fileName);
    std::error_code error;
    return file.Ok() && std::filesystem::is_regular_file(file.Value(), error);
}

std::string FileHelper::ReadText(const std::filesystem::path& path, std::string_view fileName)
{
    auto text = zs::platform::fs::Folder::ReadOnly(path).ReadText(fileName);
    return text.Ok() ? std::move(text).Value() : std::string();
}

Status FileHelper::CreateText(const std::filesystem::path& path, std::string_view content)
{
    if (Status made = MakeParentFolder(path); !made) {
        return made;
    }
    return zs::platform::fs::WriteFileAtomically(path, content.data(), content.size());
}

Status FileHelper::DeleteFile(const std::filesystem::path& cacheFile)
{
    std::error_code error;
    // Removing a file that is not there sets no error, so deleting twice succeeds both times.
    std::filesystem::remove(cacheFile, error);
    if (error) {
        return Fail(Errc::AccessDenied, "cannot delete " + cacheFile.string() + ": " + error.message());
    }
    return {};
}

Status FileHelper::SaveBytes(const std::filesystem::path& path, std::string_view fileName,
                             std::span<const std::uint8_t> bytes)
{
    auto file = zs::platform::fs::ResolveInside(path, fileName);
    // Returns before any folder is created, so a refused name leaves nothing behind on disk.
    if (!file) {
        return file.GetError();
    }
    return SaveBytes(file.Value(), bytes);
}

Status FileHelper::SaveBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    // The parent folder has to exist before the write, and its failure is returned as it stands so
    // the caller learns which step stopped.
    if (Status made = MakeParentFolder(path); !made) {
        return made;
    }
    return zs::platform::fs::WriteFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace GameFrame::Common
