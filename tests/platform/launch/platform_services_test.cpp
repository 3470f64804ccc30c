// Opening the platform services from the command line, and what is worked around on the way.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "platform/device/device_id.hpp"
#include "platform/launch/platform_services.hpp"
#include "platform/random/random.hpp"
#include "platform/store/sqlite_store.hpp"
#include "tests/platform/support/temp_folder.hpp"
#include "tests/platform/support/unwritable.hpp"

namespace zs::platform::launch {
namespace {

// Opens the platform services on data folders in different states and checks what each start
// reports. The fixture gives every test its own temporary folder and a fixed environment, and
// WithDataDir turns a folder into headless options. A damaged store is set aside and replaced,
// while a store in use or a bad language stops the opening. Where the store cannot be written or
// opened, the services still start, and their flags and the results of Get and Set tell the cases
// apart.
class PlatformServicesTest : public ::testing::Test {
protected:
    options::Options WithDataDir(std::filesystem::path folder) const
    {
        options::Options options;
        options.dataDir = std::move(folder);
        options.assetsDir = temp_ / "assets";
        options.headless = true;
        return options;
    }

    zs::platform::testing::TempFolder temp_;
    // The options leave the language open, so the Japanese expected in the first test comes from
    // ja_JP.UTF-8. The other values are unset so that nothing competes with it, and the machine's
    // own locale plays no part.
    ServiceEnvironment env_{{std::nullopt, std::nullopt}, {std::nullopt, std::nullopt, "ja_JP.UTF-8"}};
};

TEST_F(PlatformServicesTest, AFirstRunGetsAStoreAnIdentifierAndTheSystemLanguage)
{
    options::Options options = WithDataDir(temp_ / "data");
    options.seed = 99;
    auto services = OpenPlatformServices(options, env_);
    ASSERT_TRUE(services.Ok()) << services.GetError().message;
    PlatformServices& s = services.Value();
    EXPECT_TRUE(s.storeIsPersistent);
    EXPECT_TRUE(s.notices.empty());
    EXPECT_EQ(s.language, device::SystemLanguage::Japanese);
    EXPECT_TRUE(device::IsDeviceId(s.deviceId));
    EXPECT_NE(dynamic_cast<device::LoggingAddressOpener*>(s.opener.get()), nullptr);
    EXPECT_EQ(s.assetsFolder.Root(), temp_ / "assets");
    EXPECT_FALSE(s.assetsFolder.IsWritable());
    // Opening the services seeds the generator that SharedRandom returns, so the seed from the
    // options can be read back here.
    EXPECT_EQ(SharedRandom().SeedValue(), 99u);
    // The write comes before the file check, so the test does not depend on whether opening alone
    // creates the file.
    ASSERT_TRUE(s.store->Set("Zelto_GameData_Key", "{}"));
    EXPECT_TRUE(std::filesystem::exists(temp_ / "data" / kStoreFile));
}

TEST_F(PlatformServicesTest, ADamagedStoreIsKeptAsideAndAFreshOneStarted)
{
    std::filesystem::create_directories(temp_ / "data");
    // This text lacks the header of an SQLite file, so it cannot be opened as a database. The same
    // bytes are compared with the kept copy at the end.
    const std::string damaged = "not a database: the player's old progress";
    std::ofstream(temp_ / "data" / kStoreFile) << damaged;

    auto services = OpenPlatformServices(WithDataDir(temp_ / "data"), env_);
    ASSERT_TRUE(services.Ok()) << services.GetError().message;
    ASSERT_EQ(services.Value().notices.size(), 1u);
    EXPECT_TRUE(services.Value().storeIsPersistent);
    EXPECT_TRUE(services.Value().store->Set("k", "v"));

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(temp_ / "data")) {
        // The rest of the copy's name is not known here, so it is found by its beginning. rfind
        // with position 0 can match only at the start of the name.
        if (entry.path().filename().string().rfind("store.db.damaged-", 0) == 0) {
            kept.push_back(entry.path().string());
        }
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(services.Value().storeDamagedCopy, kept[0]) << "the player is told where it is kept";
    std::ifstream in(kept[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

TEST_F(PlatformServicesTest, AStoreHeldByAnotherCopyStopsTheRun)
{
    std::filesystem::create_directories(temp_ / "data");
    // Must stay open until the services have been tried: it holds the lock that makes them answer
    // Locked.
    auto other = store::SqliteStore::Open(temp_ / "data" / kStoreFile);
    ASSERT_TRUE(other.Ok());
    auto services = OpenPlatformServices(WithDataDir(temp_ / "data"), env_);
    ASSERT_FALSE(services.Ok());
    EXPECT_EQ(services.Code(), Errc::Locked);
}

TEST_F(PlatformServicesTest, AnUnwritableDataFolderRunsAsAFirstStartThatKeepsNothing)
{
    // A regular file stands where a parent folder is needed, so the data folder cannot be created,
    // not even by root, whom permission bits would not stop.
    std::ofstream(temp_ / "file") << "x";
    auto services = OpenPlatformServices(WithDataDir(temp_ / "file" / "data"), env_);
    ASSERT_TRUE(services.Ok()) << services.GetError().message;
    const PlatformServices& s = services.Value();
    EXPECT_FALSE(s.storeIsPersistent);
    EXPECT_TRUE(s.storeIsReadOnly) << "told as a read-only store";
    // Unusable is for a store that exists but cannot be opened. Here there was none, so Get
    // succeeds with no value, while Set must still fail.
    EXPECT_FALSE(s.storeIsUnusable);
    EXPECT_FALSE(s.notices.empty());
    EXPECT_FALSE(s.store->Set("k", "v")) << "a save that keeps nothing must not look like one that worked";
    ASSERT_TRUE(s.store->Get("k").Ok());
    EXPECT_EQ(s.store->Get("k").Value(), std::nullopt) << "nothing stored: a first start";
    EXPECT_TRUE(device::IsDeviceId(s.deviceId));
}

// A store file that is there but cannot be opened may hold the player's progress somewhere the
// game cannot reach: it is left as it is, and never read as an empty store.
TEST_F(PlatformServicesTest, AStoreFileThatCannotBeOpenedIsLeftAloneAndNeverReadAsEmpty)
{
    // Each make puts something other than a regular file at the store's path, and type is what
    // must still be there after the start.
    const struct {
        const char* what;
        std::function<bool(const std::filesystem::path&)> make;
        std::filesystem::file_type type;
    } cases[] = {
        {"a folder", [](const auto& p) { return std::filesystem::create_directory(p); },
         std::filesystem::file_type::directory},
        {"a pipe", [](const auto& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, std::filesystem::file_type::fifo},
        {"a link to /dev/zero",
         [](const auto& p) {
             // With an error_code the call does not throw, so a failure comes back as false and
             // the ASSERT_TRUE below names the case.
             std::error_code error;
             std::filesystem::create_symlink("/dev/zero", p, error);
             return !error;
         },
         std::filesystem::file_type::symlink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path data = temp_ / c.what;
        std::filesystem::create_directories(data);
        ASSERT_TRUE(c.make(data / kStoreFile));
        auto services = OpenPlatformServices(WithDataDir(data), env_);
        ASSERT_TRUE(services.Ok()) << services.GetError().message;
        const PlatformServices& s = services.Value();
        EXPECT_TRUE(s.storeIsUnusable);
        EXPECT_FALSE(s.storeIsPersistent);
        EXPECT_FALSE(s.store->Get("Zelto_GameData_Key").Ok()) << "not an empty store";
        EXPECT_FALSE(s.store->Set("Zelto_GameData_Key", "{}"));
        // symlink_status looks at the link itself. status would follow it to /dev/zero and report
        // a character device, which does not match the expected symlink.
        EXPECT_EQ(std::filesystem::symlink_status(data / kStoreFile).type(), c.type) << "left as it was";
    }
}

TEST_F(PlatformServicesTest, AStoreThatCannotBeWrittenIsStillRead)
{
    const struct {
        const char* what;
        // These choose what is made unwritable. The folder matters as well as the file, since
        // SQLite creates its journal next to the database.
        bool file;
        bool folder;
    } cases[] = {{"the store file", true, false}, {"the data folder", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path data = temp_ / c.what;
        std::filesystem::create_directories(data);
        {
            // The inner scope closes this store before the services open; left open, it would make
            // them answer Locked instead of read-only.
            auto saved = store::SqliteStore::Open(data / kStoreFile);
            ASSERT_TRUE(saved.Ok()) << saved.GetError().message;
            ASSERT_TRUE(saved.Value()->Set("Zelto_GameData_Key", "{\"PlayCount\":7}"));
        }
        zs::platform::testing::Unwritable unwritable;
        if ((c.file && !unwritable.Add(data / kStoreFile)) || (c.folder && !unwritable.Add(data))) {
            GTEST_SKIP() << "this file system cannot make a file unwritable";
        }
        // Stays open to the end of the pass, so the second opening below meets its lock: a store
        // that can only be read is held like a writable one.
        auto services = OpenPlatformServices(WithDataDir(data), env_);
        ASSERT_TRUE(services.Ok()) << services.GetError().message;
        PlatformServices& s = services.Value();
        EXPECT_TRUE(s.storeIsReadOnly);
        EXPECT_FALSE(s.storeIsPersistent);
        EXPECT_FALSE(s.notices.empty());
        auto read = s.store->Get("Zelto_GameData_Key");
        ASSERT_TRUE(read.Ok()) << read.GetError().message;
        EXPECT_EQ(read.Value(), "{\"PlayCount\":7}");
        EXPECT_EQ(s.store->Set("Zelto_GameData_Key", "{}").Code(), Errc::AccessDenied);
        // Still one copy at a time.
        EXPECT_EQ(OpenPlatformServices(WithDataDir(data), env_).Code(), Errc::Locked);
    }
}

TEST_F(PlatformServicesTest, BadLanguageOrNoDataFolderAreErrors)
{
    options::Options badLang = WithDataDir(temp_ / "data");
    // An unknown language is an error and is not replaced by the system language, although env_
    // offers a usable one.
    badLang.lang = "Klingon";
    EXPECT_EQ(OpenPlatformServices(badLang, env_).Code(), Errc::InvalidArgument);

    options::Options noDataDir;
    EXPECT_FALSE(OpenPlatformServices(noDataDir, env_).Ok());
}

}  // namespace
}  // namespace zs::platform::launch
