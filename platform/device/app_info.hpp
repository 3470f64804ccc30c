// What the app says about itself and the machine it runs on.
//
//   kProductName - "Zelto Sudoku"
//   kPackageName - "com.zelto.sudoku"
//   AppVersion   - the version the build was made with ("1.0.0")
//   DeviceModel  - the operating system and machine ("Linux x86_64")
#pragma once

#include <string>
#include <string_view>

namespace zs::platform::device {

inline constexpr std::string_view kProductName = "Zelto Sudoku";
inline constexpr std::string_view kPackageName = "com.zelto.sudoku";

std::string_view AppVersion();
std::string DeviceModel();

}  // namespace zs::platform::device
