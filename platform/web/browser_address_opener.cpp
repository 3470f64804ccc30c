// Addresses opened by the browser in a new tab, through the same filter as on the desktop.
#include "platform/device/address.hpp"

#include "platform/web/browser_calls.hpp"

#include <utility>
#include <vector>

namespace zs::platform::device {
namespace {

class BrowserAddressOpener final : public AddressOpener {
public:
    Status Open(std::string_view address) override
    {
        if (!IsOpenableAddress(address)) {
            return Fail(Errc::InvalidArgument, "refused to open '" + std::string(address.substr(0, 200)) + "'");
        }
        // A tab the browser refused to open (a blocked pop-up) is told to the player afterwards,
        // with the address, as on a desktop with no browser.
        if (zs_open_address(std::string(address).c_str()) == 0) {
            unopened_.emplace_back(address);
        }
        return {};
    }

    std::vector<std::string> TakeUnopened() override { return std::exchange(unopened_, {}); }

private:
    std::vector<std::string> unopened_;
};

}  // namespace

std::unique_ptr<AddressOpener> MakeAddressOpener(bool headless)
{
    if (headless) {
        return std::make_unique<LoggingAddressOpener>();
    }
    return std::make_unique<BrowserAddressOpener>();
}

}  // namespace zs::platform::device
