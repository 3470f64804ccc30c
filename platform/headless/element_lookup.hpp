// Finding an element by path as the scripts do: from the top of the tree, else below the first
// element (depth first) that has the path, so "PlayArea/Number/3" finds the key on any screen.
#pragma once

#include <string_view>

#include "platform/view/element.hpp"
#include "platform/view/text.hpp"

namespace zs::platform::headless {

Element* FindElement(const Element& base, std::string_view path);

// The first text at or below `element`, depth first: a button's label sits on a child.
const Text* TextOf(const Element& element);

}  // namespace zs::platform::headless
