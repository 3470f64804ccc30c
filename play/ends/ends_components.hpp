// The end screens' component kinds for templates: SuccessScene, FailedScene, PauseScene and Confetti.
//
//   RegisterEndComponents - adds them to a World's registry (after the scene framework's kinds)
//
// Confetti fields: "count", "duration", "fade", "gravity", "drag", "fallSpeed", "burst",
// "pieceSize" (fractions of the element, see confetti.hpp), "seed" and Graphic's "color" (a tint).
#pragma once

#include "platform/view/template.hpp"

namespace Zelto::Sudoku {

void RegisterEndComponents(zs::platform::ComponentRegistry& registry);

}  // namespace Zelto::Sudoku
