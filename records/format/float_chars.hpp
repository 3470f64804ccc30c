// Floating-point text both ways where the C++ library lacks floating-point <charconv> (the
// browser build's): the same results from the C library's conversions, which read and write
// with the "C" locale there.
//
//   ParseDouble      - a JSON number token (already checked) into a double; result_out_of_range
//                      beyond the double range either way, as std::from_chars says
//   ShortestFloatText - the fewest digits that read back as exactly this float, as
//                      std::to_chars(float) writes them
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace Zelto::Sudoku {

struct DoubleParse {
    double value = 0;
    std::errc ec = std::errc{};
};

inline DoubleParse ParseDouble(std::string_view token)
{
    DoubleParse out;
#if defined(__cpp_lib_to_chars)
    out.ec = std::from_chars(token.data(), token.data() + token.size(), out.value).ec;
#else
    const std::string text(token);
    char* end = nullptr;
    errno = 0;
    out.value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) {
        out.ec = std::errc::invalid_argument;
    } else if (errno == ERANGE) {
        out.ec = std::errc::result_out_of_range;
    }
#endif
    return out;
}

inline std::string ShortestFloatText(float value)
{
    char text[32];
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(text, text + sizeof(text) - 1, value);
    return std::string(text, written.ptr);
#else
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
#endif
}

}  // namespace Zelto::Sudoku
