// Content bundles: zip archives of named assets, opened from a file or from bytes.
//
//   Bundle::OpenFile   - open the archive stored at a path
//   Bundle::OpenBytes  - open an archive held in memory (the bundle keeps the bytes)
//   Bundle::Names      - every stored file name, in archive order (folders left out)
//   Bundle::Has        - whether a name is stored
//   Bundle::ReadBytes  - an entry's content
//   Bundle::ReadText   - an entry's content as text
//   kMaxEntryBytes     - the largest entry that is read (a guard against archives that lie)
//
// Names are looked up exactly as stored; a name with a ".." part or a leading '/' is refused
// with Errc::UnsafeName. A bundle is safe to use from several threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/result.hpp"

namespace zs::platform::bundle {

inline constexpr std::uint64_t kMaxEntryBytes = 256ull * 1024 * 1024;

class Bundle {
public:
    static Result<std::unique_ptr<Bundle>> OpenFile(const std::filesystem::path& path);
    static Result<std::unique_ptr<Bundle>> OpenBytes(std::vector<std::uint8_t> bytes);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::vector<std::string>& Names() const { return names_; }
    bool Has(std::string_view name) const;
    Result<std::vector<std::uint8_t>> ReadBytes(std::string_view name) const;
    Result<std::string> ReadText(std::string_view name) const;

private:
    struct Archive;
    explicit Bundle(std::unique_ptr<Archive> archive);
    Result<std::uint64_t> IndexOf(std::string_view name) const;

    std::unique_ptr<Archive> archive_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::uint64_t> indexByName_;
    mutable std::mutex lock_;
};

}  // namespace zs::platform::bundle
