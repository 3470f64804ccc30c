// App and machine facts.
#include "platform/device/app_info.hpp"

#include <sys/utsname.h>

namespace zs::platform::device {

// Reports the version string fixed at build time and asks uname for system and machine, or
// "Unknown" if that fails.
std::string_view AppVersion() { return ZS_VERSION; }

std::string DeviceModel()
{
    utsname name{};
    if (::uname(&name) != 0) {
        return "Unknown";
    }
    return std::string(name.sysname) + " " + name.machine;
}

}  // namespace zs::platform::device
