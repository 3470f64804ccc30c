// The desktop's opener: xdg-open started directly, never through a shell.
#include "platform/device/address.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/log.hpp"

extern char** environ;

namespace zs::platform::device {

struct SystemAddressOpener::Unopened {
    std::mutex lock;
    std::vector<std::string> addresses;
};

SystemAddressOpener::SystemAddressOpener() : unopened_(std::make_shared<Unopened>()) {}

std::vector<std::string> SystemAddressOpener::TakeUnopened()
{
    std::lock_guard<std::mutex> hold(unopened_->lock);
    return std::exchange(unopened_->addresses, {});
}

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
    // xdg-open ends once it has handed the address on, or when it finds nothing that opens it
    // (no browser, or none that will run for this user): the player is told of that afterwards.
    // The wait also keeps it from lingering as a zombie.
    std::thread([child, address = std::string(address), unopened = unopened_] {
        int status = 0;
        const bool waited = ::waitpid(child, &status, 0) == child;
        if (waited && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            log::Warning("xdg-open could not open " + address);
            std::lock_guard<std::mutex> hold(unopened->lock);
            unopened->addresses.push_back(address);
        }
    }).detach();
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
