// The bare class name of a type ("AudioHelper" for GameFrame::Common::AudioHelper), known at compile time.
//
//   TypeName<T> - the unqualified name of T; names singleton elements and configuration files
#pragma once

#include <string_view>

namespace GameFrame::Base {

namespace detail {

template <class T>
constexpr std::string_view QualifiedName()
{
    // gcc and clang spell the parameter as "[with T = ns::Name]" / "[T = ns::Name]".
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto start = pretty.find(marker) + marker.size();
    constexpr auto end = pretty.find_first_of(";]", start);
    return pretty.substr(start, end - start);
}

}  // namespace detail

template <class T>
constexpr std::string_view TypeName()
{
    constexpr std::string_view qualified = detail::QualifiedName<T>();
    constexpr auto colon = qualified.rfind("::");
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}

}  // namespace GameFrame::Base
