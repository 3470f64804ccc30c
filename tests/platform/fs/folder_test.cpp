// Folders: safe names, atomic writes, read-only folders and folders that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/fs.hpp"
#include "tests/platform/support/temp_folder.hpp"

namespace zs::platform::fs {
namespace {

using zs::platform::testing::TempFolder;

// Exercises file access that is confined to one root folder, on real files in a temporary folder.
// Names are checked and resolved against the root before the disk is used, and failures come back
// as error codes that the tests compare. The later tests cover writing to a full device and
// choosing the default data and asset folders. Most tests that need a writable folder get it from
// the fixture, one level below the temporary one.
TEST(SafePathTest, NamesThatWouldLeaveTheFolderAreRefused)
{
    // Two dots count only as a whole part of the path, so "a..b" and "..a/b" pass. A ".." part is
    // refused even in "a/..", which would not climb above the root. The last name is given its
    // length, because a plain C string would end at the zero byte and read as "a".
    const std::pair<std::string, bool> cases[] = {
        {"game.json", true},
        {"Android/local.assetbundle", true},
        {"./a", true},
        {"a..b", true},
        {"..a/b", true},
        {"a/", true},
        {"..", false},
        {"../x", false},
        {"a/../../x", false},
        {"a/..", false},
        {"/etc/passwd", false},
        {"", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [name, safe] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(IsSafeRelativeName(name), safe);
        auto resolved = ResolveInside("/data", name);
        if (safe) {
            ASSERT_TRUE(resolved.Ok());
            // A search from the back that may only start at position 0 is a prefix test: the
            // result must lie below the root.
            EXPECT_EQ(resolved.Value().string().rfind("/data/", 0), 0u) << resolved.Value();
        } else if (!name.empty()) {
            EXPECT_EQ(resolved.Code(), Errc::UnsafeName);
        }
    }
    // The empty name is not a safe file name, yet it resolves to the root itself, which is why the
    // loop leaves it out of the error check.
    EXPECT_EQ(ResolveInside("/data", "").Value(), std::filesystem::path("/data"));
}

class FolderTest : public ::testing::Test {
protected:
    Folder Open()
    {
        // A subfolder of temp_, so that a name that climbed out of it would land in temp_, where a
        // test can look for it.
        auto folder = Folder::OpenWritable(temp_ / "data");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not
        // compile in a function that returns one.
        EXPECT_TRUE(folder.Ok()) << folder.GetError().message;
        return std::move(folder).Value();
    }
    TempFolder temp_;
};

TEST_F(FolderTest, WritesReplaceWholeFilesAndLeaveNoTemporaries)
{
    Folder data = Open();
    ASSERT_TRUE(data.WriteText("device_id", "first"));
    ASSERT_TRUE(data.WriteText("device_id", "second, longer"));
    EXPECT_EQ(data.ReadText("device_id").Value(), "second, longer");
    // Exactly one entry after two writes: a leftover temporary file would show up in this list.
    EXPECT_EQ(data.List().Value(), std::vector<std::string>{"device_id"});
    struct stat info {};
    ASSERT_EQ(::stat((data.Root() / "device_id").c_str(), &info), 0);
    // The mask keeps the nine permission bits. A file made private for the write, as mkstemp makes
    // them with 0600, would fail here if it were renamed unchanged.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(FolderTest, FoldersListExistAndRemove)
{
    Folder data = Open();
    ASSERT_TRUE(data.MakeFolder("moregames/icons"));
    ASSERT_TRUE(data.WriteText("moregames/b.txt", "b"));
    ASSERT_TRUE(data.WriteText("moregames/a.txt", "a"));
    EXPECT_TRUE(data.Exists("moregames/icons"));
    EXPECT_FALSE(data.Exists("moregames/c.txt"));
    // The file it leads to does exist, but the name climbs out of the folder, and Exists has no
    // error to give, so it answers false.
    EXPECT_FALSE(data.Exists("../data/moregames/a.txt"));
    // Sorted by name, with files and folders mixed; the system itself promises no order for
    // directory entries.
    EXPECT_EQ(data.List("moregames").Value(), (std::vector<std::string>{"a.txt", "b.txt", "icons"}));
    ASSERT_TRUE(data.Remove("moregames/a.txt"));
    EXPECT_EQ(data.Remove("moregames/a.txt").Code(), Errc::NotFound);
    EXPECT_EQ(data.List("nothing").Code(), Errc::NotFound);
    EXPECT_EQ(data.ReadText("nothing.txt").Code(), Errc::NotFound);
}

TEST_F(FolderTest, UnsafeNamesNeverTouchTheDisk)
{
    Folder data = Open();
    // Three ways out: climbing at once, an absolute path, and climbing further than the name went
    // down.
    for (const char* name : {"../escaped.txt", "/tmp/escaped.txt", "a/../../escaped.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(data.WriteText(name, "x").Code(), Errc::UnsafeName);
        EXPECT_EQ(data.ReadText(name).Code(), Errc::UnsafeName);
        EXPECT_EQ(data.MakeFolder(name).Code(), Errc::UnsafeName);
        EXPECT_EQ(data.Remove(name).Code(), Errc::UnsafeName);
    }
    // Asks the file system directly, since both climbing names would end up at this path.
    EXPECT_FALSE(std::filesystem::exists(temp_ / "escaped.txt"));
}

TEST_F(FolderTest, ReadOnlyFoldersRefuseWrites)
{
    // Made with the standard library, because the read-only folder refuses to make folders itself.
    ASSERT_TRUE(std::filesystem::create_directories(temp_ / "StreamingAssets"));
    Folder assets = Folder::ReadOnly(temp_ / "StreamingAssets");
    EXPECT_FALSE(assets.IsWritable());
    EXPECT_EQ(assets.WriteText("x.json", "{}").Code(), Errc::AccessDenied);
    EXPECT_EQ(assets.MakeFolder("Android").Code(), Errc::AccessDenied);
    EXPECT_TRUE(assets.List().Value().empty());
}

TEST_F(FolderTest, AFolderThatCannotBeWrittenIsReported)
{
    Folder data = Open();
    ASSERT_TRUE(data.WriteText("plain-file", "x"));
    // No folder can be made below a regular file. This holds for root as well, so it stands
    // outside the check for the user id.
    auto underFile = Folder::OpenWritable(data.Root() / "plain-file" / "sub");
    EXPECT_FALSE(underFile.Ok());
    if (::geteuid() != 0) {  // permissions do not bind root
        ASSERT_EQ(::chmod(data.Root().c_str(), 0555), 0);
        // The folder exists and can be read, so opening it for writing has to find out that writes
        // are denied.
        auto locked = Folder::OpenWritable(data.Root());
        ASSERT_FALSE(locked.Ok());
        EXPECT_EQ(locked.Code(), Errc::AccessDenied);
        // This object was opened while writing was still allowed: the permission counts at each
        // write, not only at opening.
        EXPECT_EQ(data.WriteText("new", "x").Code(), Errc::AccessDenied);
        ::chmod(data.Root().c_str(), 0755);
    }
}

// Only regular files are read, and only up to a limit: a device gives bytes for ever, and a pipe
// with no writer would keep the open waiting.
TEST_F(FolderTest, ReadsTakeOnlyRegularFilesUpToTheLimit)
{
    Folder data = Open();
    ASSERT_TRUE(data.WriteText("ten", "0123456789"));
    // The link lies inside the folder, so its name is safe; only the kind of file it leads to can
    // stop the read.
    ASSERT_EQ(::symlink("/dev/zero", (data.Root() / "zeros").c_str()), 0);
    ASSERT_EQ(::mkfifo((data.Root() / "pipe").c_str(), 0600), 0);
    ASSERT_TRUE(data.MakeFolder("folder"));
    struct Case {
        const char* name;
        std::uint64_t limit;
        Errc code;
        const char* said;
    };
    // The first three get the largest limit, so only their kind can refuse them. The last is a
    // regular file of ten bytes read with a limit of nine.
    const Case cases[] = {
        {"zeros", kLargestRead, Errc::Corrupt, "is not a regular file"},
        {"pipe", kLargestRead, Errc::Corrupt, "is not a regular file"},
        {"folder", kLargestRead, Errc::Corrupt, "is a folder"},
        {"ten", 9, Errc::TooLarge, "is larger than 9 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = data.ReadBytes(c.name, c.limit);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.Code(), c.code);
        EXPECT_NE(read.GetError().message.find(c.said), std::string::npos) << read.GetError().message;
        EXPECT_NE(read.GetError().message.find(c.name), std::string::npos) << read.GetError().message;
    }
    // The limit is inclusive: ten bytes pass a limit of ten.
    EXPECT_EQ(data.ReadText("ten", 10).Value(), "0123456789");
}

// A file written where it is named (a picture on a full disk) reports the failure.
TEST(FileWriteTest, AFullDiskIsAnError)
{
    const std::string bytes(256 * 1024, 'x');
    // Linux answers each write to this device with "no space left", which gives a full disk
    // without filling one.
    const Status full = WriteFileInPlace("/dev/full", bytes.data(), bytes.size());
    ASSERT_FALSE(full.Ok());
    EXPECT_NE(full.GetError().message.find("/dev/full"), std::string::npos) << full.GetError().message;
    const TempFolder temp;
    // The same bytes succeed on a real file, so the failure above came from the device and not
    // from the data.
    ASSERT_TRUE(WriteFileInPlace(temp / "out", bytes.data(), bytes.size()));
    EXPECT_EQ(std::filesystem::file_size(temp / "out"), bytes.size());
}

TEST(LocationsTest, DataFolderFollowsTheEnvironment)
{
    struct Case {
        Environment env;
        const char* expected;  // nullptr: an error
    };
    // The first value is the data home and the second the user's home. An empty or relative data
    // home counts as unset and the home folder is used instead; without an absolute home there is
    // no answer, since a relative one would depend on the working directory.
    const Case cases[] = {
        {{"/xdg", "/home/p"}, "/xdg/zelto-sudoku"},
        {{std::nullopt, "/home/p"}, "/home/p/.local/share/zelto-sudoku"},
        {{"", "/home/p"}, "/home/p/.local/share/zelto-sudoku"},
        {{"relative/xdg", "/home/p"}, "/home/p/.local/share/zelto-sudoku"},
        {{std::nullopt, std::nullopt}, nullptr},
        {{std::nullopt, "relative"}, nullptr},
    };
    for (const Case& c : cases) {
        auto folder = DefaultDataFolder(c.env);
        if (c.expected == nullptr) {
            EXPECT_FALSE(folder.Ok());
        } else {
            ASSERT_TRUE(folder.Ok());
            EXPECT_EQ(folder.Value(), std::filesystem::path(c.expected));
        }
    }
}

TEST(LocationsTest, AssetsBesideTheExecutableWinOverTheBuildTree)
{
    TempFolder temp;
    // Asked before the folder is made, so the build tree is the answer; once it exists, the same
    // call prefers it.
    EXPECT_EQ(DefaultAssetsFolder(temp.Path()), std::filesystem::path(ZS_BINARY_DIR) / "StreamingAssets");
    std::filesystem::create_directories(temp / "StreamingAssets");
    EXPECT_EQ(DefaultAssetsFolder(temp.Path()), temp / "StreamingAssets");
    auto exe = ExecutableFolder();
    ASSERT_TRUE(exe.Ok());
    EXPECT_TRUE(std::filesystem::is_directory(exe.Value()));
}

}  // namespace
}  // namespace zs::platform::fs
