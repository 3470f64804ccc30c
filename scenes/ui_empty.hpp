// UIEmpty: a drawable that draws nothing: an invisible touch area for templates.
#pragma once

#include "platform/view/graphic.hpp"

namespace GameFrame::UIs {

class UIEmpty : public zs::platform::Graphic {
public:
    UIEmpty() = default;
    UIEmpty(const UIEmpty& other) = default;

    void Draw(zs::platform::DrawContext& context) override { (void)context; }
};

}  // namespace GameFrame::UIs
