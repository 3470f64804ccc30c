// Joining an outside name to a folder so that the result never leaves the folder.
//
//   IsSafeRelativeName - whether a name is relative and free of ".." parts and NUL bytes
//   ResolveInside      - root / name, or UnsafeName for a name that would escape root
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/result.hpp"

namespace zs::platform::fs {

// True for a relative name without "..", without NUL and not empty ("a/b.txt", "./a"); parts are
// split at any of separators (archives from other systems may also use '\\').
bool IsSafeRelativeName(std::string_view name, std::string_view separators = "/");

// root / name for a safe name; an empty name means root itself.
Result<std::filesystem::path> ResolveInside(const std::filesystem::path& root, std::string_view name);

}  // namespace zs::platform::fs
