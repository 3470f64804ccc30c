// Binding steps the option screens share beside those of gameui/scene_parts.hpp.
//
//   PaintGraphic      - an image's or a label's colour from a palette slot (icons are labels)
//   PaintKeepingAlpha - the slot's colour with the alpha the template gave (faint lines, shadows)
//   ResumeGameBelow   - the game on screen (if any) plays on
//   CloseResuming     - once: the game below plays on and `scene` closes with `effect`
#pragma once

#include <string_view>

#include "gameui/part_point.hpp"
#include "platform/view/element.hpp"
#include "scenes/base_scene.hpp"
#include "scenes/scene_effect.hpp"

namespace Zelto::Sudoku::Parts {

void PaintGraphic(const zs::platform::Element& from, std::string_view path, PartPoint colour);
void PaintKeepingAlpha(const zs::platform::Element& from, std::string_view path, PartPoint colour);

}  // namespace Zelto::Sudoku::Parts

namespace Zelto::Sudoku {

void ResumeGameBelow();
// `closed` remembers the first call, so a second tap during the closing effect does nothing.
void CloseResuming(GameFrame::Scenes::BaseScene& scene, bool& closed, GameFrame::Scenes::SceneEffect effect);

}  // namespace Zelto::Sudoku
