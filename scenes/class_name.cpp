// ClassNameOf: demangles the dynamic type and drops its namespaces and template arguments.
#include "scenes/class_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace GameFrame::Scenes {

std::string ClassNameOf(const zs::platform::Component& component)
{
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the deleter is std::free; on failure the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template arguments go first because they may hold "::" themselves: A::Box<B::C> becomes
    // A::Box, then Box; cutting at the last "::" first would leave C>.
    if (const auto angle = name.find('<'); angle != std::string::npos) {
        name.erase(angle);
    }
    if (const auto colon = name.rfind("::"); colon != std::string::npos) {
        name.erase(0, colon + 2);
    }
    return name;
}

}  // namespace GameFrame::Scenes
