// Files of the data and streaming folders, and the one rule that says when two resource paths name the same file.
//
//   FileHelper::IsSameFile                  - equal, or one ends with "/" + the other (slashes and case ignored)
//   FileHelper::NormalizePath               - backslashes to slashes, runs of slashes to one, lower case
//   FileHelper::GetFileNameWithoutExtension - directory part joined with the file name minus its extension
//   FileHelper::GetFileName                 - the part after the last slash
//   FileHelper::Exists                      - whether a file exists in a folder
//   FileHelper::ReadText                    - a file's whole text, or "" when it is missing or unreadable
//   FileHelper::CreateText                  - write a text file, creating its folder
//   FileHelper::DeleteFile                  - delete a file when it exists
//   FileHelper::SaveBytes                   - write a byte file, creating its folder
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/result.hpp"

namespace GameFrame::Common {

class FileHelper {
public:
    FileHelper() = delete;

    static bool IsSameFile(std::string_view path1, std::string_view path2);
    static std::string NormalizePath(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    static std::string GetFileName(std::string_view path);

    // fileName is relative to path; a name that would leave the folder never exists.
    static bool Exists(const std::filesystem::path& path, std::string_view fileName);
    static std::string ReadText(const std::filesystem::path& path, std::string_view fileName);

    // Replaces the file atomically, so a crash leaves either the old or the new content.
    static zs::platform::Status CreateText(const std::filesystem::path& path, std::string_view content);
    static zs::platform::Status DeleteFile(const std::filesystem::path& cacheFile);
    static zs::platform::Status SaveBytes(const std::filesystem::path& path, std::string_view fileName,
                                          std::span<const std::uint8_t> bytes);
    static zs::platform::Status SaveBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

}  // namespace GameFrame::Common
