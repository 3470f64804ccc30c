// The desktop's opener: xdg-open started directly, never through a shell.
#include "platform/device/address.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace zs::platform::device {

Status SystemAddressOpener::Open(std::string_view address)
{
    if (!IsOpenableAddress(address)) {
        return Fail(Errc::InvalidArgument, "refused to open '" + std::string(address.substr(0, 200)) + "'");
    }
    std::string program = "xdg-open";
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        return Fail(Errc::Unavailable, "cannot start xdg-open: " + std::string(std::strerror(error)));
    }
    // xdg-open returns quickly; the waiting thread only keeps it from lingering as a zombie.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return {};
}

std::unique_ptr<AddressOpener> MakeAddressOpener(bool headless)
{
    if (headless) {
        return std::make_unique<LoggingAddressOpener>();
    }
    return std::make_unique<SystemAddressOpener>();
}

}  // namespace zs::platform::device
