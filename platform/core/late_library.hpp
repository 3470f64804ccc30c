// Shared libraries opened at their first use instead of at start: linked in, a library and all
// that it pulls in are loaded and bound before main, on every start, whether used or not.
//
//   LateSymbol(library, name)  the address of `name` in the library (opened once, then kept for
//                              the whole run); nullptr when the library or the name is missing
//   LateLibraryError(library)  why the library could not be opened ("" once it is open)
//
// Safe from any thread.
#pragma once

#include <string>

namespace zs::platform {

void* LateSymbol(const char* library, const char* name);
std::string LateLibraryError(const char* library);

// The function `name` of the library as a pointer of the declared type P, or nullptr.
template <class P>
P LateFunction(const char* library, const char* name)
{
    return reinterpret_cast<P>(LateSymbol(library, name));
}

}  // namespace zs::platform
