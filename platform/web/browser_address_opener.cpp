// Addresses opened by the browser in a new tab, through the same filter as on the desktop.
#include "platform/device/address.hpp"

#include "platform/web/browser_calls.hpp"

namespace zs::platform::device {
namespace {

class BrowserAddressOpener final : public AddressOpener {
public:
    Status Open(std::string_view address) override
    {
        if (!IsOpenableAddress(address)) {
            return Fail(Errc::InvalidArgument, "refused to open '" + std::string(address.substr(0, 200)) + "'");
        }
        // A blocked pop-up still counts as handled: the browser tells the player itself.
        zs_open_address(std::string(address).c_str());
        return {};
    }
};

} // namespace

std::unique_ptr<AddressOpener> MakeAddressOpener(bool headless)
{
    if (headless) {
        return std::make_unique<LoggingAddressOpener>();
    }
    return std::make_unique<BrowserAddressOpener>();
}

} // namespace zs::platform::device
