// The device's stable identifier: a random UUID made on the first run and kept in the data folder.
//
//   kDeviceIdFile         - the file name inside the data folder
//   IsDeviceId            - whether a text is a lower-case UUID (8-4-4-4-12 hex digits)
//   NewDeviceId           - a fresh random (version 4) UUID
//   LoadOrCreateDeviceId  - the stored identifier, or a new one stored now (a damaged file is replaced)
#pragma once

#include <string>
#include <string_view>

#include "platform/core/result.hpp"
#include "platform/fs/folder.hpp"

namespace zs::platform::device {

inline constexpr std::string_view kDeviceIdFile = "device_id";

bool IsDeviceId(std::string_view text);
std::string NewDeviceId();
Result<std::string> LoadOrCreateDeviceId(const fs::Folder& dataFolder);

}  // namespace zs::platform::device
