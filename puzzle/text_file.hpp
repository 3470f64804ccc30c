// Whole-file text reads and writes for the puzzle sets; failures are values, never exceptions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zelto::Sudoku {

// The file's bytes; none when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Replaces the file with `text`, creating its folder; the old content stays until the new one
// is complete (written beside it, then renamed over it). False when that fails.
bool WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace Zelto::Sudoku
