// Opening an address with the system (browser, store page, mail program).
//
//   IsOpenableAddress   - true only for a well-formed http, https or mailto address
//   AddressOpener       - the interface the framework calls
//   SystemAddressOpener - starts xdg-open with the address as its one argument (never through a shell);
//                         an xdg-open that gives up (no browser, or none that will run) is told later
//   LoggingAddressOpener - writes the address to the log and remembers it (headless runs)
//   MakeAddressOpener   - the logging opener when headless, else the system one
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.hpp"

namespace zs::platform::device {

// http(s)://host[:port][/path][?query][#fragment] or mailto:local@domain[?subject=..][&body=..],
// made only of the characters an address may hold (letters, digits, -._~ !&()*+,;= :@/? # and %XX
// escapes; $ and ' only escaped). A mail address carries no fragment and no field but subject
// and body: a mail address with any other field is refused whole.
// User names in web addresses, spaces, quotes and control characters are refused.
bool IsOpenableAddress(std::string_view address);

class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // InvalidArgument for an address IsOpenableAddress refuses; Unavailable when nothing could be started.
    virtual Status Open(std::string_view address) = 0;
    // The addresses that Open handed on but that were then not opened after all, oldest first,
    // each told once. Open may finish on another thread; call this from one thread only.
    virtual std::vector<std::string> TakeUnopened() { return {}; }
};

class SystemAddressOpener final : public AddressOpener {
public:
    SystemAddressOpener();
    Status Open(std::string_view address) override;
    std::vector<std::string> TakeUnopened() override;

private:
    struct Unopened;
    // Shared with the threads that wait for xdg-open, which may outlive the opener.
    std::shared_ptr<Unopened> unopened_;
};

class LoggingAddressOpener final : public AddressOpener {
public:
    Status Open(std::string_view address) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

std::unique_ptr<AddressOpener> MakeAddressOpener(bool headless);

}  // namespace zs::platform::device
