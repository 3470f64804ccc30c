// A whole text read as a float, where the C++ library lacks floating-point std::from_chars (the
// browser build's): there the C library's strtof reads it, held to what from_chars accepts (no
// leading space or '+', no hexadecimal), in the "C" locale the browser build always has.
//
//   ParseWholeFloat - true when all of `text` is one number (in range) and it went into `out`
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace zs::platform {

inline bool ParseWholeFloat(std::string_view text, float& out)
{
    if (text.empty()) {
        return false;
    }
#if defined(__cpp_lib_to_chars)
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
#else
    const char first = text.front();
    const bool hex = text.find_first_of("xX") != std::string_view::npos;
    if (first == '+' || first == ' ' || first == '\t' || first == '\n' || hex) {
        return false;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) {
        return false;
    }
    out = value;
    return true;
#endif
}

}  // namespace zs::platform
