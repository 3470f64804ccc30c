// The depth-first path lookup of the scripts and the browser tests.
#include "platform/headless/element_lookup.hpp"

namespace zs::platform::headless {

Element* FindElement(const Element& base, std::string_view path)
{
    if (Element* hit = base.Find(path)) {
        return hit;
    }
    for (std::size_t i = 0; i < base.ChildCount(); ++i) {
        if (Element* hit = FindElement(*base.Child(i), path)) {
            return hit;
        }
    }
    return nullptr;
}

const Text* TextOf(const Element& element)
{
    if (const Text* text = element.GetComponent<Text>()) {
        return text;
    }
    return element.GetComponentInChildren<Text>();
}

}  // namespace zs::platform::headless
