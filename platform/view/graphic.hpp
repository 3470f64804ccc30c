// Graphic: the base of everything that draws inside a canvas and can be hit by the pointer.
//
// Index
//   DrawContext     what the draw pass hands a graphic: renderer, pixel rectangle, alpha, textures
//   Graphic         colour, raycastTarget, the draw hook and the hit test
//     Color / SetColor / SetAlpha / RaycastTarget / SetRaycastTarget
//     Draw          override to issue renderer calls (the default draws nothing: an invisible
//                   touch area)
//     HitTest       whether a window pixel hits it (default: inside its rectangle)
//     PreferredSize what a layout may ask for (default: none)
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/renderer.hpp"
#include "platform/view/component.hpp"

namespace zs::platform {

class TextureCache;

// Everything a graphic needs to draw itself in one frame.
struct DrawContext {
    Renderer& renderer;
    // The element's rectangle in window pixels, before rotation (centred where it shows).
    RectF rect;
    // Clockwise rotation on screen, degrees (the renderer's convention).
    float rotation = 0;
    // Window pixels per local unit (canvas scale times the element's own scales).
    Vec2 scale{1, 1};
    // Group alpha to multiply into every colour.
    float alpha = 1;
    // Pictures by name (loaded on first use through the World's asset source).
    TextureCache& textures;
};

class Graphic : public Component {
public:
    std::uint32_t Roles() const override { return RoleGraphic; }
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // Changes only the alpha of the colour.
    void SetAlpha(float alpha);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Issues the renderer calls for this graphic.
    virtual void Draw(DrawContext& context) { (void)context; }
    // Whether a window pixel hits this graphic; the element's rectangle by default.
    virtual bool HitTest(Vec2 screen) const;
    // Preferred width and height for layouts; none means "no opinion".
    virtual std::optional<Vec2> PreferredSize(float widthLimit) const
    {
        (void)widthLimit;
        return std::nullopt;
    }

protected:
    void OnEnable() override { MarkRedraw(); }
    void OnDisable() override { MarkRedraw(); }

private:
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
};

}  // namespace zs::platform
