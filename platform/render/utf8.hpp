// UTF-8 decoding and encoding for text layout.
//
// Index
//   DecodeUtf8     text -> code points; malformed or overlong sequences become U+FFFD
//   AppendUtf8     appends one code point's UTF-8 bytes to a string
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zs::platform::render {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace zs::platform::render
