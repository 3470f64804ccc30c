// The cross-promotion card in the player's theme: palette colours and the download button's text.
#pragma once

#include "platform/view/element.hpp"

namespace Zelto::Sudoku {

void PaintMoregameCard(zs::platform::Element& card);

}  // namespace Zelto::Sudoku
