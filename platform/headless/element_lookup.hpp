// Finding an element by path as the scripts do: from the top of the tree, else below the first
// element (depth first) that has the path, so "PlayArea/Number/3" finds the key on any screen.
#pragma once

#include <string_view>

#include "platform/view/element.hpp"

namespace zs::platform::headless {

Element* FindElement(const Element& base, std::string_view path);

}  // namespace zs::platform::headless
