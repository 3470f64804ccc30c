// Template members of FieldReader and ComponentRegistry.
#pragma once

#include <string>
#include <type_traits>

#include "platform/view/template.hpp"

namespace zs::platform {

template <class E>
bool FieldReader::GetEnum(std::string_view key, E& out, std::initializer_list<std::pair<std::string_view, E>> names,
                          bool required)
{
    // Get has already recorded the error for a malformed or required but missing field, so false
    // is returned without a second one.
    std::string text;
    if (!Get(key, text, required)) {
        return false;
    }
    std::string allowed;
    // Names must match exactly, including case. The list for the error grows during the search and
    // is complete just when nothing matched.
    for (const auto& [name, value] : names) {
        if (name == text) {
            out = value;
            return true;
        }
        allowed += allowed.empty() ? "" : ", ";
        allowed += name;
    }
    Bad(key, "one of " + allowed);
    return false;
}

template <class T>
void ComponentRegistry::Register(std::string name, std::function<void(T&, FieldReader&)> read)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    Kind kind;
    kind.name = std::move(name);
    kind.make = [] { return std::unique_ptr<Component>(new T()); };
    if (read) {
        // The cast relies on the component being a T, which holds for what this kind's make and
        // copy return.
        kind.read = [read](Component& c, FieldReader& r) { read(static_cast<T&>(c), r); };
    }
    // For a type without a copy constructor, copy stays empty, and Instantiate then reads the
    // fields again.
    if constexpr (std::is_copy_constructible_v<T>) {
        kind.copy = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
    }
    Add(std::move(kind));
}

}  // namespace zs::platform
