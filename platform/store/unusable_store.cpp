// Every write refused, every read refused or empty.
#include "platform/store/unusable_store.hpp"

namespace zs::platform::store {

// Answers each call without touching storage: writes fail with Errc::Unavailable and the kept
// reason, while reads turn on holdsData_. When it is set they fail as well; when it is clear, Get
// reports a missing key and Keys an empty list, both as successes.
Result<std::optional<std::string>> UnusableStore::Get(std::string_view key)
{
    if (holdsData_) {
        return Fail(Errc::Unavailable, "cannot read '" + std::string(key) + "': " + why_);
    }
    return std::optional<std::string>();
}

Status UnusableStore::Set(std::string_view key, std::string_view /*value*/)
{
    return Fail(Errc::Unavailable, "cannot write '" + std::string(key) + "': " + why_);
}

Status UnusableStore::Delete(std::string_view key)
{
    return Fail(Errc::Unavailable, "cannot delete '" + std::string(key) + "': " + why_);
}

Result<std::vector<std::string>> UnusableStore::Keys()
{
    if (holdsData_) {
        return Fail(Errc::Unavailable, "cannot list the keys: " + why_);
    }
    return std::vector<std::string>();
}

}  // namespace zs::platform::store
