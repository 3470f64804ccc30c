// The store of a browser run: IndexedDB when this tab holds the game's lock. Without IndexedDB
// (refused in a private window, storage blocked) nothing can be kept, and the player is told so
// as on a desktop whose data folder cannot hold a store.
#include "platform/launch/store_opening.hpp"

#include "platform/web/browser_calls.hpp"
#include "platform/web/browser_store.hpp"

namespace zs::platform::launch {

Result<OpenedStore> OpenStore(const fs::Folder&, std::vector<std::string>& notices)
{
    const std::string why = web::TakeText(zs_store_why()).value_or("");
    switch (zs_store_state()) {
    case 0: return OpenedStore::Writable(std::make_unique<store::BrowserStore>());
    case 1: return Fail(Errc::Locked, why);
    default: break;
    }
    return OpenedStore::NothingKept(why, false, notices);
}

}  // namespace zs::platform::launch
