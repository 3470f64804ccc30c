// AutomaticRotation: rotation decreases, since the view counts angles counter-clockwise.
#include "diagnostics/automatic_rotation.hpp"

namespace GameFrame::UIs {

void AutomaticRotation::Update(float deltaTime)
{
    Rect().SetRotation(Rect().Rotation() - AngleAndSpeed.z * deltaTime);
    MarkRedraw();
}

}  // namespace GameFrame::UIs
