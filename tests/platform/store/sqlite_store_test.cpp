// The SQLite key-value store: round trips, missing keys, locked and damaged files.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/store/store.hpp"
#include "tests/platform/support/temp_folder.hpp"
#include "tests/platform/support/unwritable.hpp"

namespace zs::platform::store {
namespace {

using zs::platform::testing::TempFolder;

// Gives each test its own temporary folder and a database path inside it. The file does not exist
// until a test opens or writes it, so tests cannot see each other's data.
class SqliteStoreTest : public ::testing::Test {
protected:
    // Opens the store and returns null on failure. EXPECT records the failure but does not stop
    // the test, so callers still have to assert the pointer before using it.
    std::unique_ptr<SqliteStore> OpenOk()
    {
        auto store = SqliteStore::Open(path_);
        EXPECT_TRUE(store.Ok()) << (store ? "" : store.GetError().message);
        return store ? std::move(store).Value() : nullptr;
    }
    // Reads the file's bytes without going through SQLite, so a test can show that an operation
    // left the file exactly as it was.
    std::string ReadRaw() const
    {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder_;
    // Built from folder_, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path path_ = folder_ / "store.db";
};

// TMPDIR pointed elsewhere until scope end.
class ScopedTemporaryFolder {
public:
    explicit ScopedTemporaryFolder(const std::filesystem::path& folder)
    {
        // The old value is copied into a string, since the pointer from getenv may stop being
        // valid once setenv changes the variable.
        if (const char* was = std::getenv("TMPDIR")) {
            previous_ = was;
        }
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~ScopedTemporaryFolder()
    {
        if (previous_) {
            ::setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    // A copy would restore the variable a second time, at the end of its own scope.
    ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
    ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

private:
    // Empty when TMPDIR was not set at all, in which case the destructor unsets it instead of
    // leaving an empty value behind.
    std::optional<std::string> previous_;
};

TEST_F(SqliteStoreTest, KeepsValuesAcrossReopening)
{
    // The length is given because a plain literal would end at the NUL and leave just "a".
    const std::string withNul("a\0b", 3);
    {
        // The inner scope closes this store before the next one opens; a file still held would
        // answer Locked.
        auto store = OpenOk();
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->Set("Zelto_GameData_Key", "{\"theme\":1}"));
        ASSERT_TRUE(store->Set("unicode", "数独 — ñ"));
        ASSERT_TRUE(store->Set("nul", withNul));
        ASSERT_TRUE(store->Set("Zelto_GameData_Key", "{\"theme\":2}"));
    }
    auto store = OpenOk();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Get("Zelto_GameData_Key").Value(), "{\"theme\":2}");
    EXPECT_EQ(store->Get("unicode").Value(), "数独 — ñ");
    EXPECT_EQ(store->Get("nul").Value(), withNul);
    // Keys come back in byte order, so the capital Z sorts before the lower-case names. The key
    // that was set twice is listed once.
    EXPECT_EQ(store->Keys().Value(), (std::vector<std::string>{"Zelto_GameData_Key", "nul", "unicode"}));
}

TEST_F(SqliteStoreTest, MissingAndDeletedKeysHaveNoValue)
{
    auto store = OpenOk();
    ASSERT_TRUE(store);
    auto missing = store->Get("download_player_id");
    ASSERT_TRUE(missing.Ok());
    EXPECT_FALSE(missing.Value().has_value());

    // An empty string is a value and must stay distinct from having no value.
    ASSERT_TRUE(store->Set("k", ""));
    EXPECT_EQ(store->Get("k").Value(), std::optional<std::string>(""));
    ASSERT_TRUE(store->Delete("k"));
    EXPECT_FALSE(store->Get("k").Value().has_value());
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store->Delete("never-set"));
}

TEST_F(SqliteStoreTest, KeysThatLookLikeSqlAreJustKeys)
{
    auto store = OpenOk();
    ASSERT_TRUE(store);
    // If this key were pasted into the SQL text, its quote would end the string and the rest would
    // run as a statement. Finding both keys afterwards shows that the table is intact.
    const std::string key = "x'); DROP TABLE kv; --";
    ASSERT_TRUE(store->Set(key, "v"));
    ASSERT_TRUE(store->Set("other", "w"));
    EXPECT_EQ(store->Get(key).Value(), "v");
    EXPECT_EQ(store->Keys().Value().size(), 2u);
}

TEST_F(SqliteStoreTest, SecondOpenOfAHeldFileIsLocked)
{
    auto first = OpenOk();
    ASSERT_TRUE(first);
    auto second = SqliteStore::Open(path_);
    ASSERT_FALSE(second.Ok());
    EXPECT_EQ(second.Code(), Errc::Locked) << second.GetError().message;
    // The refused second open must not disturb the first store, which still answers; a missing key
    // is a successful read without a value.
    EXPECT_EQ(first->Get("k").Ok(), true);
}

TEST_F(SqliteStoreTest, AStoreOpenedForReadingReadsTheSavesOfACrashedRunAndRefusesWrites)
{
    {
        auto store = OpenOk();
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->Set("k", "closed"));
    }
    // A run that saved and then died: its save is still in the write-ahead log.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which runs no destructors, so the store is not closed and
    // its last save stays in the log. Exit code 0 means that the save succeeded; 3 means that the
    // open or the save failed.
    if (child == 0) {
        auto store = SqliteStore::Open(path_);
        _exit(store && store.Value()->Set("k", "crashed") ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Everything below depends on this: "crashed" must be in the log while the main file still
    // holds "closed".
    ASSERT_GT(std::filesystem::file_size(path_.string() + "-wal"), 0u);

    const std::string before = ReadRaw();
    {
        // A folder that cannot be written cannot take the shared-memory file that reading the log
        // needs: the pair is read from a private copy, removed again when the store closes.
        zs::platform::testing::Unwritable unwritable;
        // An empty folder of its own makes the private copy observable: whatever is left in it
        // after the store closes came from this block.
        TempFolder temporary;
        ScopedTemporaryFolder redirected(temporary.Path());
        // When the folder cannot be made unwritable, the read is skipped and the emptiness check
        // below passes with nothing to test.
        if (unwritable.Add(folder_.Path())) {
            auto reading = SqliteStore::OpenReadOnly(path_);
            ASSERT_TRUE(reading.Ok()) << reading.GetError().message;
            EXPECT_EQ(reading.Value()->Get("k").Value(), "crashed");
            EXPECT_FALSE(reading.Value()->RecentSavesUnread());
        }
        EXPECT_TRUE(std::filesystem::is_empty(temporary.Path())) << "the private copy is left behind";
    }
    {
        // Without room for the copy the file alone is read, and the store says what it missed.
        ScopedTemporaryFolder nowhere(folder_ / "store.db");
        // TMPDIR now names a regular file, so no copy can be created beneath it. The read falls
        // back to the main file, gives the older "closed", and RecentSavesUnread reports the gap.
        auto reading = SqliteStore::OpenReadOnly(path_);
        ASSERT_TRUE(reading.Ok()) << reading.GetError().message;
        EXPECT_EQ(reading.Value()->Get("k").Value(), "closed");
        EXPECT_TRUE(reading.Value()->RecentSavesUnread());
    }
    auto store = SqliteStore::OpenReadOnly(path_);
    ASSERT_TRUE(store.Ok()) << store.GetError().message;
    EXPECT_TRUE(store.Value()->ReadOnly());
    EXPECT_EQ(store.Value()->Get("k").Value(), "crashed");
    EXPECT_EQ(store.Value()->Set("k", "new").Code(), Errc::AccessDenied);
    EXPECT_EQ(store.Value()->Delete("k").Code(), Errc::AccessDenied);
    // Neither the reads nor the refused writes may have changed a byte of the main file.
    EXPECT_EQ(ReadRaw(), before);
    EXPECT_EQ(SqliteStore::Open(path_).Code(), Errc::Locked) << "one copy at a time, reading or not";
    EXPECT_EQ(SqliteStore::OpenReadOnly(folder_ / "none.db").Code(), Errc::NotFound);
}

TEST_F(SqliteStoreTest, DamagedFilesAreReportedAndLeftAsTheyWere)
{
    struct Case {
        const char* name;
        std::string content;
    };
    // A valid 16-byte SQLite signature followed by filler, so the damage lies beyond the part that
    // identifies the file type. The NUL is pushed separately because building a string from the
    // literal drops it.
    std::string wrongPages = "SQLite format 3";
    wrongPages.push_back('\0');
    wrongPages += std::string(4096, '\x5a');
    const Case cases[] = {
        {"text file", "this is not a database, it holds the player's notes\n"},
        {"damaged header", wrongPages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Truncation removes the previous case's bytes, and the inner scope closes the stream
            // so that the content is on file before the store opens it.
            std::ofstream out(path_, std::ios::binary | std::ios::trunc);
            out << c.content;
        }
        auto store = SqliteStore::Open(path_);
        ASSERT_FALSE(store.Ok());
        EXPECT_EQ(store.Code(), Errc::Corrupt) << store.GetError().message;
        // A failed open must leave the content alone, so that whatever can still be recovered from
        // it is not overwritten.
        EXPECT_EQ(ReadRaw(), c.content);
    }
}

TEST_F(SqliteStoreTest, FolderThatDoesNotExistFailsToOpen)
{
    auto store = SqliteStore::Open(folder_ / "missing" / "store.db");
    ASSERT_FALSE(store.Ok());
    EXPECT_EQ(store.Code(), Errc::NotFound);
}

// Runs the in-memory store through the same basics, including sorted keys: "b" is set first but
// listed second. Code tested against it can then rely on the same order.
TEST(MemoryStoreTest, BehavesLikeAStore)
{
    MemoryStore store;
    EXPECT_FALSE(store.Get("a").Value().has_value());
    ASSERT_TRUE(store.Set("b", "2"));
    ASSERT_TRUE(store.Set("a", "1"));
    EXPECT_EQ(store.Get("a").Value(), "1");
    EXPECT_EQ(store.Keys().Value(), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(store.Delete("a"));
    EXPECT_FALSE(store.Get("a").Value().has_value());
}

}  // namespace
}  // namespace zs::platform::store
