// The store of a browser run: IndexedDB when this tab holds the game's lock, else nothing opens.
#include "platform/launch/store_opening.hpp"

#include "platform/store/memory_store.hpp"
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
    notices.push_back("Progress will not be saved in this run: " + why);
    OpenedStore inMemory;
    inMemory.store = std::make_unique<store::MemoryStore>();
    return inMemory;
}

}  // namespace zs::platform::launch
