// One dlopen per library, kept open: symbols handed out stay valid until the process ends.
#include "platform/core/late_library.hpp"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace zs::platform {
namespace {

struct Opened {
    void* handle = nullptr;
    std::string error;
};

std::mutex lock;

Opened& Open(const std::string& library)
{
    static std::map<std::string, Opened> opened;
    auto [entry, fresh] = opened.try_emplace(library);
    if (fresh) {
        // Local: the library's names never stand in for ours or another library's.
        entry->second.handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (entry->second.handle == nullptr) {
            const char* why = dlerror();
            entry->second.error = why != nullptr ? why : library + " cannot be opened";
        }
    }
    return entry->second;
}

}  // namespace

void* LateSymbol(const char* library, const char* name)
{
    const std::lock_guard guard(lock);
    const Opened& opened = Open(library);
    return opened.handle != nullptr ? dlsym(opened.handle, name) : nullptr;
}

std::string LateLibraryError(const char* library)
{
    const std::lock_guard guard(lock);
    return Open(library).error;
}

}  // namespace zs::platform
