// Whether a text is shaped like a culture name: a language of 2-3 letters, then subtags of 2-8
// letters or digits, joined by '-' or '_' ("en-US", "zh_Hans_CN"). Says nothing of whether the
// culture is known.
#pragma once

#include <string_view>

namespace zs::platform::device {

bool IsWellFormedCultureName(std::string_view name);

}  // namespace zs::platform::device
