// PrivateCopy: a folder from mkdtemp, the two files copied into it with owner-only permissions.
#include "platform/store/private_copy.hpp"

#include <stdlib.h>

#include <string>
#include <system_error>
#include <utility>

namespace zs::platform::store {

// Yields both files or an error, never a partial copy.
Result<PrivateCopy> PrivateCopy::Make(const std::filesystem::path& database)
{
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) {
        return Fail(Errc::Io, "no temporary folder to read " + database.string() + " in: " + error.message());
    }
    // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards holds
    // the real folder name.
    std::string pattern = (temporary / "zs-store-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return Fail(Errc::Io, "cannot make a folder in " + temporary.string() + " to read " + database.string());
    }
    PrivateCopy copy;
    // From here copy owns the folder, so the error returns below remove it through the destructor.
    copy.folder_ = pattern;
    const std::filesystem::path target = copy.folder_ / database.filename();
    // SQLite finds a log by the database's name plus "-wal", so both copies keep the original file
    // name. A missing log is an error here; OpenReadOnly calls only when it has found one that is
    // not empty.
    for (const char* part : {"", "-wal"}) {
        const std::filesystem::path to = target.string() + part;
        std::filesystem::copy_file(database.string() + part, to, error);
        if (!error) {
            // A read-only original gives a read-only copy, beside which SQLite could not read the log.
            std::filesystem::permissions(to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         error);
        }
        if (error) {
            return Fail(Errc::Io, "cannot copy " + database.string() + part + " to " + copy.folder_.string() + ": " +
                                      error.message());
        }
    }
    // Set last, since OpenReadOnly takes an empty Database() to mean there is no copy.
    copy.database_ = target;
    return copy;
}

// Emptying other's folder_ keeps its destructor from deleting the folder that now belongs here.
PrivateCopy::PrivateCopy(PrivateCopy&& other) noexcept
    : folder_(std::exchange(other.folder_, {})), database_(std::exchange(other.database_, {}))
{}

PrivateCopy& PrivateCopy::operator=(PrivateCopy&& other) noexcept
{
    // Without this test, self-assignment would delete the folder it is meant to keep.
    if (this != &other) {
        Remove();
        folder_ = std::exchange(other.folder_, {});
        database_ = std::exchange(other.database_, {});
    }
    return *this;
}

PrivateCopy::~PrivateCopy() { Remove(); }

// Runs from the destructor and the noexcept move, so a failed removal goes to an error code that
// is dropped instead of being thrown. Clearing the paths makes a second call do nothing.
void PrivateCopy::Remove()
{
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        folder_.clear();
        database_.clear();
    }
}

}  // namespace zs::platform::store
