// Masks: children of a masked element draw and take touches only inside its rectangle.
//
// Index
//   Mask       clips children to the element's rectangle; ShowMaskGraphic draws the element's own
//              graphic (off: the mask's image is used only as a shape)
//   RectMask   clips children to the element's rectangle; the element's own graphic draws as usual
// Clipping is by the axis-aligned bounds of the rectangle in window pixels.
#pragma once

#include "platform/view/component.hpp"

namespace zs::platform {

class Mask : public Component {
public:
    std::uint32_t Roles() const override { return RoleMask; }
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value);

protected:
    void OnEnable() override { MarkRedraw(); }
    void OnDisable() override { MarkRedraw(); }

private:
    bool showMaskGraphic_ = true;
};

class RectMask : public Component {
public:
    std::uint32_t Roles() const override { return RoleMask; }

protected:
    void OnEnable() override { MarkRedraw(); }
    void OnDisable() override { MarkRedraw(); }
};

}  // namespace zs::platform
