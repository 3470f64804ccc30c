// Builds zip archives for tests with libzip: entries given as (name, content) pairs.
#pragma once

#include <zip.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/fs/folder.hpp"
#include "tests/platform/support/temp_folder.hpp"

namespace zs::platform::testing {

struct ZipEntry {
    std::string name;
    std::string content;  // a name ending in '/' makes a folder entry and ignores this
};

// The bytes of an archive holding the entries, each stored uncompressed so tests can damage it.
inline std::vector<std::uint8_t> MakeZip(const std::vector<ZipEntry>& entries)
{
    TempFolder folder;
    const auto path = folder / "made.zip";
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const ZipEntry& entry : entries) {
        if (!entry.name.empty() && entry.name.back() == '/') {
            zip_dir_add(zip, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
        zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return fs::ReadFileBytes(path).ValueOr({});
}

}  // namespace zs::platform::testing
