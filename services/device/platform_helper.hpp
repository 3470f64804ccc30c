// PlatformHelper: the operations that reach outside the game (platform folder name; more added below).
//
//   PlatformHelper::GetRootPath - "Android", the platform folder of content paths
#pragma once

#include <string>

namespace GameFrame::Common {

class PlatformHelper {
public:
    PlatformHelper() = delete;

    static std::string GetRootPath() { return "Android"; }
};

}  // namespace GameFrame::Common
