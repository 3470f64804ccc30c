// Two copies of the game started at the same moment on one existing store: one runs, the other is told
// that the store is in use. Neither may refuse because of the other's start alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/launch/platform_services.hpp"
#include "platform/store/sqlite_store.hpp"
#include "tests/platform/support/temp_folder.hpp"

namespace zs::platform::launch {
namespace {

constexpr char kRuns = 'R';
constexpr char kRefused = 'L';
constexpr char kFailed = 'E';

// Runs in a child: waits for the start signal, opens the services, reports, and keeps them open until
// the parent has heard from both copies.
[[noreturn]] void StartCopy(const options::Options& options, const ServiceEnvironment& env, int startPipe,
                            int resultPipe, int releasePipe)
{
    char byte = 0;
    if (::read(startPipe, &byte, 1) != 0) {
        _exit(4);
    }
    auto services = OpenPlatformServices(options, env);
    char result = services ? kRuns : services.Code() == Errc::Locked ? kRefused : kFailed;
    if (::write(resultPipe, &result, 1) != 1) {
        _exit(5);
    }
    // Returns at end of file, when the parent closes its end.
    const ssize_t released = ::read(releasePipe, &byte, 1);
    _exit(released == 0 ? 0 : 6);
}

struct Pipe {
    std::array<int, 2> fds{-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fds.data()), 0); }
    ~Pipe() { Close(); }
    void Close()
    {
        for (int& fd : fds) {
            if (fd >= 0) {
                ::close(fd);
                fd = -1;
            }
        }
    }
    void CloseWrite()
    {
        ::close(fds[1]);
        fds[1] = -1;
    }
};

TEST(StartRaceTest, OfTwoCopiesStartedTogetherExactlyOneRuns)
{
    zs::platform::testing::TempFolder temp;
    std::filesystem::create_directories(temp / "data");
    {
        auto existing = store::SqliteStore::Open(temp / "data" / kStoreFile);
        ASSERT_TRUE(existing.Ok()) << existing.GetError().message;
        ASSERT_TRUE(existing.Value()->Set("Zelto_GameData_Key", "{}"));
    }
    options::Options options;
    options.dataDir = temp / "data";
    options.assetsDir = temp / "assets";
    options.headless = true;
    const ServiceEnvironment env{{std::nullopt, std::nullopt}, {std::nullopt, std::nullopt, "en_US.UTF-8"}};

    int bothRefused = 0;
    int bothRan = 0;
    int failed = 0;
    constexpr int kStarts = 100;
    for (int start = 0; start < kStarts; ++start) {
        Pipe go;
        Pipe results;
        Pipe release;
        std::array<pid_t, 2> copies{};
        for (pid_t& copy : copies) {
            copy = ::fork();
            ASSERT_GE(copy, 0);
            if (copy == 0) {
                ::close(go.fds[1]);
                ::close(results.fds[0]);
                ::close(release.fds[1]);
                StartCopy(options, env, go.fds[0], results.fds[1], release.fds[0]);
            }
        }
        go.CloseWrite();
        results.CloseWrite();
        std::string heard;
        char byte = 0;
        while (heard.size() < copies.size() && ::read(results.fds[0], &byte, 1) == 1) {
            heard += byte;
        }
        release.CloseWrite();
        for (pid_t copy : copies) {
            int status = 0;
            ASSERT_EQ(::waitpid(copy, &status, 0), copy);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "start " << start;
        }
        ASSERT_EQ(heard.size(), copies.size()) << "start " << start;
        const auto runs = std::count(heard.begin(), heard.end(), kRuns);
        const auto refused = std::count(heard.begin(), heard.end(), kRefused);
        bothRefused += refused == 2 ? 1 : 0;
        bothRan += runs == 2 ? 1 : 0;
        failed += (runs + refused == 2) ? 0 : 1;
    }
    EXPECT_EQ(bothRefused, 0) << "of " << kStarts << " starts";
    EXPECT_EQ(bothRan, 0) << "of " << kStarts << " starts";
    EXPECT_EQ(failed, 0) << "of " << kStarts << " starts";
}

}  // namespace
}  // namespace zs::platform::launch
