// The device identifier: made once, kept, and remade only when its file is damaged.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/device/device_id.hpp"
#include "platform/device/screen.hpp"
#include "tests/platform/support/temp_folder.hpp"

namespace zs::platform::device {
namespace {

// Loads the device identifier from a temporary folder several times and checks when it stays and
// when it is replaced. After each replacement a second load must return the same value, which
// shows that the new identifier was also stored. The last test covers the process-wide screen
// info, whose safe area is fitted to the screen.
TEST(DeviceIdTest, IsMadeOnceAndKept)
{
    zs::platform::testing::TempFolder temp;
    auto folder = fs::Folder::OpenWritable(temp.Path());
    ASSERT_TRUE(folder.Ok());
    auto first = LoadOrCreateDeviceId(folder.Value());
    ASSERT_TRUE(first.Ok()) << first.GetError().message;
    EXPECT_TRUE(IsDeviceId(first.Value())) << first.Value();
    // Index 14 follows 8 digits, a hyphen, 4 digits and a hyphen: it is the version digit of a
    // UUID, and 4 means a random one.
    EXPECT_EQ(first.Value()[14], '4');
    EXPECT_EQ(LoadOrCreateDeviceId(folder.Value()).Value(), first.Value());

    ASSERT_TRUE(folder.Value().WriteText(kDeviceIdFile, "not an id"));
    auto remade = LoadOrCreateDeviceId(folder.Value());
    ASSERT_TRUE(remade.Ok());
    EXPECT_TRUE(IsDeviceId(remade.Value()));
    EXPECT_NE(remade.Value(), first.Value());
    EXPECT_EQ(LoadOrCreateDeviceId(folder.Value()).Value(), remade.Value());
}

// A device, a pipe or a huge file in place of the identifier is damage: a new identifier replaces
// it at once, with no endless read and no wait for a writer.
TEST(DeviceIdTest, ADeviceOrPipeInItsPlaceIsReplaced)
{
    zs::platform::testing::TempFolder temp;
    auto folder = fs::Folder::OpenWritable(temp.Path());
    ASSERT_TRUE(folder.Ok());
    const auto file = temp.Path() / std::string(kDeviceIdFile);
    // An ASSERT inside a lambda leaves only the lambda, so a failed setup is recorded but the loop
    // goes on.
    const std::function<void()> damages[] = {
        [&] { ASSERT_EQ(::symlink("/dev/zero", file.c_str()), 0); },
        [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [&] { std::ofstream(file) << std::string(1 << 20, 'a'); },
    };
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        SCOPED_TRACE(i);
        // symlink and mkfifo fail if the name is taken, so the last round's file goes first. For a
        // link, remove deletes the link and not its target.
        std::filesystem::remove(file);
        damages[i]();
        auto made = LoadOrCreateDeviceId(folder.Value());
        ASSERT_TRUE(made.Ok()) << made.GetError().message;
        EXPECT_TRUE(IsDeviceId(made.Value()));
        // symlink_status doesn't follow links, so a link left in place would fail here even if it
        // led to a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(LoadOrCreateDeviceId(folder.Value()).Value(), made.Value());
    }
}

TEST(DeviceIdTest, FreshIdsDiffer)
{
    EXPECT_NE(NewDeviceId(), NewDeviceId());
    // This one starts with 12 digits where 8 belong; the next is grouped 8-4-4-4-12 but holds
    // capital letters.
    EXPECT_FALSE(IsDeviceId("0123456789ab-cdef-0123-4567-89abcdef0123"));
    EXPECT_FALSE(IsDeviceId("01234567-89AB-cdef-0123-456789abcdef"));
}

TEST(ScreenInfoTest, SafeAreaIsKeptInsideTheScreen)
{
    // Expects the default width, so it must run before the first SetScreenInfo.
    EXPECT_EQ(GetScreenInfo().width, 1080);
    SetScreenInfo({540, 960, {100, 0, 340, 960}});
    EXPECT_EQ(GetScreenInfo().safeArea, (ScreenRect{100, 0, 340, 960}));
    // Only the part on the screen is kept: x from -20 to 1980 becomes 0 to 540, and the height of
    // 2000 becomes 960.
    SetScreenInfo({540, 960, {-20, 0, 2000, 2000}});
    EXPECT_EQ(GetScreenInfo().safeArea, (ScreenRect{0, 0, 540, 960}));
    // An empty safe area counts as the whole screen.
    SetScreenInfo({540, 960, {0, 0, 0, 0}});
    EXPECT_EQ(GetScreenInfo().safeArea, (ScreenRect{0, 0, 540, 960}));
    // Puts the defaults back for later tests in the same process.
    SetScreenInfo({});
}

}  // namespace
}  // namespace zs::platform::device
