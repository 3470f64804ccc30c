// The unqualified class name of a component's dynamic type ("MessageBox"), for busy marks and back-key keys.
#pragma once

#include <string>

#include "platform/view/component.hpp"

namespace GameFrame::Scenes {

std::string ClassNameOf(const zs::platform::Component& component);

}  // namespace GameFrame::Scenes
