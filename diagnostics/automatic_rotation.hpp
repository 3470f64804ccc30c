// AutomaticRotation: turns its element at a constant speed (a spinner).
//
//   AutomaticRotation::AngleAndSpeed - degrees per second about x, y and z; (0, 0, 50) turns clockwise.
//                                      The view turns elements about z only, so x and y have no effect.
#pragma once

#include "platform/view/component.hpp"
#include "platform/view/view_math.hpp"

namespace GameFrame::UIs {

class AutomaticRotation : public zs::platform::Component {
public:
    zs::platform::Vec3 AngleAndSpeed{0, 0, 50};

protected:
    void Update(float deltaTime) override;
};

}  // namespace GameFrame::UIs
