// BuiltinFolder: one walk of the folder at start, then lookups by extension-less path.
#include "content/builtin_resources.hpp"

#include <algorithm>
#include <system_error>

#include "content/file_helper.hpp"
#include "platform/fs/folder.hpp"
#include "platform/fs/safe_path.hpp"

namespace GameFrame::Common {

// Indexes the files below a folder once, by relative path without extension; Find answers from
// that index and Read goes to the disk each time. One path can hold several names, as
// "Scenes/Menu.json" and "Scenes/Menu.png" both stand under "Scenes/Menu".
BuiltinFolder::BuiltinFolder(std::filesystem::path root) : root_(std::move(root))
{
    std::error_code error;
    std::filesystem::recursive_directory_iterator walk(root_, error), end;
    // Folder errors land in error instead of being thrown: a missing root ends the loop before its
    // first step, and a failed step keeps what was indexed so far.
    for (; !error && walk != end; walk.increment(error)) {
        if (!walk->is_regular_file(error)) {
            continue;
        }
        // generic_string writes forward slashes on every platform, so the keys match paths such as
        // "Scenes/LoadingScene".
        const std::string relative = walk->path().lexically_relative(root_).generic_string();
        byPath_[FileHelper::GetFileNameWithoutExtension(relative)].push_back(relative);
    }
    // Directory order differs between machines; a sorted list keeps lookups reproducible.
    for (auto& [path, names] : byPath_) {
        std::sort(names.begin(), names.end());
    }
}

std::vector<std::string> BuiltinFolder::Find(std::string_view extensionlessPath) const
{
    auto found = byPath_.find(extensionlessPath);
    return found == byPath_.end() ? std::vector<std::string>{} : found->second;
}

std::optional<AssetBytes> BuiltinFolder::Read(std::string_view storedName) const
{
    auto file = zs::platform::fs::ResolveInside(root_, storedName);
    if (!file) {
        return std::nullopt;
    }
    auto bytes = zs::platform::fs::ReadFileBytes(file.Value());
    if (!bytes) {
        return std::nullopt;
    }
    return std::move(bytes).Value();
}

}  // namespace GameFrame::Common
