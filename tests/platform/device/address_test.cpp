// Addresses handed to the system: only well-formed http, https and mailto ones pass.
#include <gtest/gtest.h>

#include "platform/device/address.hpp"

namespace zs::platform::device {
namespace {

TEST(AddressTest, OnlyWebAndMailAddressesPass)
{
    const std::pair<std::string, bool> cases[] = {
        {"https://play.example.com/store/apps/details?id=com.zelto.sudoku", true},
        {"http://example.com", true},
        {"HTTPS://Example.com:8443/privacy#top", true},
        {"https://[2001:db8::1]:443/x", true},
        {"mailto:support@zelto.example?subject=Hello%20there&body=Hi", true},
        {"https://example.com/a%2Fb", true},
        {"https://en.example.org/wiki/Sudoku_(puzzle)", true},
        {"https://example.com/it's", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"intent://x#Intent;end", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user:pw@example.com/", false},
        {"https://-flag.example.com", false},
        {"https://example.com:99999999/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"quoted\"", false},
        {"https://example.com/$(reboot)", false},
        {"https://example.com/`id`", false},
        {"https://example.com/a\nb", false},
        {"https://example.com/%zz", false},
        {"https://example.com/%4", false},
        {"mailto:", false},
        {"mailto:@example.com", false},
        {"mailto:someone", false},
        {"mailto:a@b.c?subject=<script>", false},
        {" https://example.com", false},
        {"", false},
        {"https://example.com/" + std::string(5000, 'a'), false},
    };
    for (const auto& [address, openable] : cases) {
        EXPECT_EQ(IsOpenableAddress(address), openable) << address.substr(0, 80);
    }
}

TEST(AddressTest, HeadlessOpenerLogsOnlyAcceptedAddresses)
{
    auto opener = MakeAddressOpener(true);
    auto* logging = dynamic_cast<LoggingAddressOpener*>(opener.get());
    ASSERT_NE(logging, nullptr);
    EXPECT_TRUE(opener->Open("https://example.com/privacy"));
    EXPECT_EQ(opener->Open("file:///etc/passwd").Code(), Errc::InvalidArgument);
    EXPECT_EQ(logging->Opened(), std::vector<std::string>{"https://example.com/privacy"});
}

TEST(AddressTest, SystemOpenerRefusesBeforeStartingAnything)
{
    SystemAddressOpener opener;
    EXPECT_EQ(opener.Open("https://example.com/;rm -rf ~").Code(), Errc::InvalidArgument);
}

}  // namespace
}  // namespace zs::platform::device
