// Lexical path checks: a name is judged by its parts, never by what exists on disk.
#include "platform/fs/safe_path.hpp"

namespace zs::platform::fs {

bool IsSafeRelativeName(std::string_view name, std::string_view separators)
{
    if (name.empty() || name.front() == '/' || separators.find(name.front()) != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Checks part by part, so "a/../b" is refused but "a..b" passes. With <=, a trailing separator
    // yields one last empty part, which is allowed: "a/" gives "a" and "".
    while (start <= name.size()) {
        std::size_t end = name.find_first_of(separators, start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        if (name.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

Result<std::filesystem::path> ResolveInside(const std::filesystem::path& root, std::string_view name)
{
    // Must come before the check, since IsSafeRelativeName refuses empty names.
    if (name.empty()) {
        return root;
    }
    if (!IsSafeRelativeName(name)) {
        return Fail(Errc::UnsafeName, "name leaves its folder: '" + std::string(name) + "'");
    }
    // Normalizing tidies the accepted name: "./a//b" becomes root/a/b.
    return (root / std::filesystem::path(name)).lexically_normal();
}

}  // namespace zs::platform::fs
