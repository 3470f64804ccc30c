// A writer killed with SIGKILL in the middle of its writes leaves every key whole: old or new value.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "platform/store/sqlite_store.hpp"
#include "tests/platform/support/temp_folder.hpp"

namespace zs::platform::store {
namespace {

constexpr int kKeys = 40;

std::string KeyName(int key) { return "key" + std::to_string(key); }

// "<generation>|<payload>|end", the payload long enough to span several database pages.
std::string ValueFor(int key, long generation)
{
    std::string payload(2000 + key * 97 % 9000, static_cast<char>('a' + (generation + key) % 26));
    return std::to_string(generation) + "|" + payload + "|end";
}

// The generation of a value written by ValueFor, or -1 when the value is not one of them.
long GenerationOf(int key, const std::string& value)
{
    std::size_t bar = value.find('|');
    if (bar == std::string::npos || bar == 0) {
        return -1;
    }
    long generation = std::stol(value.substr(0, bar));
    return ValueFor(key, generation) == value ? generation : -1;
}

// Runs in the child: writes ever newer generations of every key until it is killed.
[[noreturn]] void WriteForever(const std::filesystem::path& path, long firstGeneration, int readyPipe)
{
    auto store = SqliteStore::Open(path);
    if (!store) {
        _exit(3);
    }
    char ready = 'r';
    if (::write(readyPipe, &ready, 1) != 1) {
        _exit(4);
    }
    for (long generation = firstGeneration;; ++generation) {
        for (int key = 0; key < kKeys; ++key) {
            if (!store.Value()->Set(KeyName(key), ValueFor(key, generation))) {
                _exit(5);
            }
        }
    }
}

TEST(SqliteStoreKillTest, EveryKeyHoldsAWholeValueAfterAKill)
{
    zs::platform::testing::TempFolder folder;
    const auto path = folder / "store.db";
    std::vector<long> lastSeen(kKeys, -1);
    std::mt19937 random(12345);

    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteForever(path, round * 1000000L, fds[1]);
        }
        ::close(fds[1]);
        char ready = 0;
        ASSERT_EQ(::read(fds[0], &ready, 1), 1) << "the writer could not open the store";
        ::close(fds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << status;

        auto store = SqliteStore::Open(path);
        ASSERT_TRUE(store.Ok()) << store.GetError().message;
        for (int key = 0; key < kKeys; ++key) {
            auto value = store.Value()->Get(KeyName(key));
            ASSERT_TRUE(value.Ok()) << value.GetError().message;
            if (!value.Value()) {
                EXPECT_EQ(lastSeen[key], -1) << KeyName(key) << " lost its value";
                continue;
            }
            long generation = GenerationOf(key, *value.Value());
            ASSERT_GE(generation, 0) << KeyName(key) << " holds a torn value";
            EXPECT_GE(generation, lastSeen[key]) << KeyName(key) << " went back to an older value";
            lastSeen[key] = generation;
        }
    }
    // The kills must have landed while values were being written, not before the first one.
    EXPECT_TRUE(std::any_of(lastSeen.begin(), lastSeen.end(), [](long g) { return g > 0; }));
}

}  // namespace
}  // namespace zs::platform::store
