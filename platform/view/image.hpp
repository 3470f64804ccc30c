// Image: a solid colour or a picture in an element's rectangle; simple, sliced or filled; plain,
// rounded or round.
//
// Index
//   ImageType      Simple (stretched), Sliced (nine-slice), Filled (partly shown)
//   Image          the component
//     Sprite / SetSprite                 picture name (resolved through the World's asset source;
//                                        empty: a solid colour)
//     Type / SetType, Fill* / SetFill*   kind and fill (method, origin, amount 0..1, clockwise)
//     PreserveAspect / SetPreserveAspect keep the picture's proportions inside the rectangle
//     CornerRadius / SetCornerRadius     round corners, in canvas units
//     Circle / SetCircle                 draw as the ellipse inscribed in the rectangle
//     SetSliceBorder / SliceBorder       nine-slice borders in picture pixels (left, top, right, bottom)
//     Radial / SetRadial                 the picture is the same at every angle (a disc, a ring):
//                                        cheap to draw at a changing size on a software target
#pragma once

#include <array>
#include <string>

#include "platform/view/graphic.hpp"

namespace zs::platform {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name);
    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return fill_.origin; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return fill_.amount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius);
    bool Circle() const { return circle_; }
    void SetCircle(bool value);
    // Nine-slice borders in picture pixels: left, top, right, bottom.
    std::array<float, 4> SliceBorder() const { return slice_; }
    void SetSliceBorder(std::array<float, 4> border);
    bool Radial() const { return radial_; }
    void SetRadial(bool value);

    void Draw(DrawContext& context) override;
    // Inside the ellipse for a circle, inside the rectangle otherwise.
    bool HitTest(Vec2 screen) const override;

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillStyle fill_{FillMethod::Horizontal, 1.0F, 0, true};
    bool preserveAspect_ = false;
    float cornerRadius_ = 0;
    bool circle_ = false;
    bool radial_ = false;
    std::array<float, 4> slice_{0, 0, 0, 0};
};

}  // namespace zs::platform
