// Addresses handed to the system: only well-formed http, https and mailto ones pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "platform/device/address.hpp"
#include "tests/platform/support/temp_folder.hpp"

namespace zs::platform::device {
namespace {

// Checks which addresses IsOpenableAddress accepts, and that both openers apply such a check
// before they act. The tables pair an address with the expected answer; the logging opener is
// asked for its list, and the system opener is run against a small script that takes the place of
// xdg-open. That script is found through PATH, which the tests change for the whole process and
// TearDown puts back.
TEST(AddressTest, OnlyWebAndMailAddressesPass)
{
    // Quotes, backticks, dollar signs, spaces and line breaks are refused even where a URL may
    // hold them, as in it's; parentheses alone pass. A percent sign needs two hex digits: %2F
    // passes, %zz and %4 don't. The port 99999999 is beyond the highest one, 65535.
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
        // The message is cut to 80 characters because one address has more than 5000.
        EXPECT_EQ(IsOpenableAddress(address), openable) << address.substr(0, 80);
    }
}

// A mail address may preset the subject and the body, nothing else: no attachment, no further
// recipients, no fragment.
TEST(AddressTest, MailAddressesCarryOnlyASubjectAndABody)
{
    // Field names match in either case but as a whole: Subject passes, subjects doesn't. An empty
    // value passes, while a missing equals sign, a trailing & or a second question mark is
    // refused. %61ttach is attach with its first letter escaped, and is refused like the plain
    // word.
    const std::pair<std::string, bool> cases[] = {
        {"mailto:support@zelto.example", true},
        {"mailto:support@zelto.example?subject=Hi", true},
        {"mailto:support@zelto.example?body=Hi%20there&subject=Hi", true},
        {"mailto:support@zelto.example?Subject=Hi&BODY=x", true},
        {"mailto:support@zelto.example?subject=", true},
        {"mailto:help%2Bsudoku@zelto.example?subject=Hi", true},
        {"mailto:support@zelto.example?attach=/etc/passwd", false},
        {"mailto:support@zelto.example?subject=Hi&attach=/etc/passwd", false},
        {"mailto:support@zelto.example?subject=Hi&attachment=file:///etc/passwd", false},
        {"mailto:support@zelto.example?to=other@evil.example", false},
        {"mailto:support@zelto.example?subject=Hi&cc=other@evil.example", false},
        {"mailto:support@zelto.example?bcc=other@evil.example&body=x", false},
        {"mailto:support@zelto.example?%61ttach=/etc/passwd", false},
        {"mailto:support@zelto.example?subjects=x", false},
        {"mailto:support@zelto.example?subject", false},
        {"mailto:support@zelto.example?subject=Hi&", false},
        {"mailto:support@zelto.example?", false},
        {"mailto:support@zelto.example?subject=Hi?attach=/etc/passwd", false},
        {"mailto:support@zelto.example?subject=Hi#top", false},
        {"mailto:support@zelto.example#top", false},
    };
    for (const auto& [address, openable] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(IsOpenableAddress(address), openable);
    }
}

TEST(AddressTest, HeadlessOpenerLogsOnlyAcceptedAddresses)
{
    // The argument true asks for the opener that only records addresses; the cast gives null if
    // another kind comes back.
    auto opener = MakeAddressOpener(true);
    auto* logging = dynamic_cast<LoggingAddressOpener*>(opener.get());
    ASSERT_NE(logging, nullptr);
    EXPECT_TRUE(opener->Open("https://example.com/privacy"));
    EXPECT_EQ(opener->Open("file:///etc/passwd").Code(), Errc::InvalidArgument);
    EXPECT_EQ(logging->Opened(), std::vector<std::string>{"https://example.com/privacy"});
}

// Puts a stand-in xdg-open first on PATH that writes the argument it was given to a file.
class SystemOpenerTest : public ::testing::Test {
protected:
    // Only writes the script and remembers PATH; each test sets PATH itself, just before it needs
    // it.
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        savedPath_ = path != nullptr ? path : "";
        // PATH holds only the test folder, so the stand-in names every other program in full.
        const std::string out = (folder_ / "opened").string();
        std::ofstream script(folder_ / "xdg-open");
        // The script writes the number of arguments and the first one, such as 1|mailto:x, into a
        // .tmp file and then renames it. The waiting test therefore sees either no file or a
        // complete one.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out << ".tmp'\n"
               << "/bin/mv '" << out << ".tmp' '" << out << ".txt'\n";
        // Closing writes out the buffered text, so the script is complete before anything runs it.
        script.close();
        // A file made by ofstream isn't executable, and a program without that right can't be
        // started from PATH.
        std::filesystem::permissions(folder_ / "xdg-open", std::filesystem::perms::owner_all);
    }
    void TearDown() override { ::setenv("PATH", savedPath_.c_str(), 1); }

    std::string WaitForOpened()
    {
        // After 10 s without a file the read below yields an empty string, so the test fails on
        // its comparison and doesn't hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(folder_ / "opened.txt") && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream in(folder_ / "opened.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    zs::platform::testing::TempFolder folder_;
    std::string savedPath_;
};

TEST_F(SystemOpenerTest, TheAddressIsTheOneArgumentOfXdgOpen)
{
    ::setenv("PATH", folder_.Path().c_str(), 1);
    SystemAddressOpener opener;
    // A shell would act on the &, the ; and the *; the address arrives whole only if it is passed
    // directly as one argument.
    const std::string address = "mailto:support@zelto.example?subject=a&body=b;c*";
    ASSERT_TRUE(opener.Open(address));
    EXPECT_EQ(WaitForOpened(), "1|" + address);
}

// The processes whose parent is this one, by the parent field of /proc/PID/stat.
std::set<pid_t> Children()
{
    std::set<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only the entries of /proc whose names are all digits are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream in(entry.path() / "stat");
        std::string stat(std::istreambuf_iterator<char>(in), {});
        // pid (command) state ppid ...: the command may hold spaces and parentheses.
        const auto close = stat.rfind(')');
        // A process may end between the listing and the read; its text is then empty and it is
        // skipped.
        if (close == std::string::npos) {
            continue;
        }
        // Reading goes on behind the last parenthesis: from 12 (a) b) S 7 the rest is S 7, which
        // gives state S and parent 7.
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == ::getpid()) {
            children.insert(static_cast<pid_t>(std::stoi(name)));
        }
    }
    return children;
}

TEST_F(SystemOpenerTest, RefusedAddressesStartNothingAndAMissingOpenerIsReported)
{
    // A stand-in that never ends by itself: a started one would still be a child when looked for.
    {
        // Overwriting keeps the rights set in SetUp, so the new script is still executable. The
        // block closes the file before it could be run.
        std::ofstream script(folder_ / "xdg-open");
        // With exec the sleep takes over the shell's process, so killing the child ends the sleep
        // too.
        script << "#!/bin/sh\nexec /bin/sleep 600\n";
    }
    ::setenv("PATH", folder_.Path().c_str(), 1);
    SystemAddressOpener opener;
    // Children that exist already are noted first, so that only new ones count.
    const std::set<pid_t> before = Children();
    EXPECT_EQ(opener.Open("https://example.com/;rm -rf ~").Code(), Errc::InvalidArgument);
    std::vector<pid_t> started;
    // set_difference needs both ranges sorted, which std::set provides.
    std::ranges::set_difference(Children(), before, std::back_inserter(started));
    // Whatever was started is killed before the check, so a failure leaves no process sleeping for
    // 600 s.
    for (const pid_t child : started) {
        ::kill(child, SIGKILL);
    }
    EXPECT_TRUE(started.empty()) << started.size() << " program(s) started for a refused address";

    ::setenv("PATH", (folder_ / "empty").c_str(), 1);
    // The address is a good one, so the error can only come from the search for xdg-open, which
    // finds nothing at this path.
    EXPECT_EQ(opener.Open("https://example.com/").Code(), Errc::Unavailable);
}

}  // namespace
}  // namespace zs::platform::device
