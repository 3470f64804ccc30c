// The binding steps the end screens and the tutorial share beside the child helpers of
// core/child_action.hpp: texts, palette colours and listeners of parts found by child path; a part
// the template lacks is skipped.
//
//   Localized     - the text of a localization key ("" for an empty key)
//   CardOf        - a dialog's card "Back" under its root, else the root
//   SetLabel      - a label's text, and its colour when one is given
//   FitLabel      - a label whose box cannot grow takes the largest size, from its full size down
//                   to three quarters of it, at which its text fits (some languages run long)
//   SetFittedLabel - SetLabel, then FitLabel from the label's present size
//   PaintImage    - an image's colour from a palette slot
//   PaintLabel    - a label's colour from a palette slot
//   ListenOnly    - makes `action` the only listener of the REButton at `path`
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gameui/part_point.hpp"
#include "platform/view/element.hpp"
#include "platform/view/text.hpp"
#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku::Parts {

std::string Localized(std::string_view key);

zs::platform::Element& CardOf(const GameFrame::Scenes::BaseScene& scene);

void SetLabel(const zs::platform::Element& from, std::string_view path, std::string text,
              std::optional<PartPoint> colour = std::nullopt);
void FitLabel(zs::platform::Text& label, float fullSize);
void SetFittedLabel(const zs::platform::Element& from, std::string_view path, std::string text,
                    std::optional<PartPoint> colour = std::nullopt);
void PaintImage(const zs::platform::Element& from, std::string_view path, PartPoint colour);
void PaintLabel(const zs::platform::Element& from, std::string_view path, PartPoint colour);
void ListenOnly(const zs::platform::Element& from, std::string_view path, std::function<void()> action);

}  // namespace Zelto::Sudoku::Parts
