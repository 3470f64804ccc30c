// Mask settings.
#include "platform/view/mask.hpp"

namespace zs::platform {

// Stores the flag and asks for a redraw only when it changes.
void Mask::SetShowMaskGraphic(bool value)
{
    if (value != showMaskGraphic_) {
        showMaskGraphic_ = value;
        MarkRedraw();
    }
}

}  // namespace zs::platform
