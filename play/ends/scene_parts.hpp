// The small binding steps every end screen and the tutorial repeat: find a part by its child path,
// and if it is there, fill it; a part the template lacks is skipped.
//
//   Localized     - the text of a localization key ("" for an empty key)
//   SceneRoot     - the element a screen's paths start from: its canvas's Root, else the screen itself
//   With<T>       - calls `action` with the T at `path` under `from`; whether it was found
//   SetLabel      - a label's text, and its colour when one is given
//   PaintImage    - an image's colour from a palette slot
//   PaintLabel    - a label's colour from a palette slot
//   SetActiveAt   - shows or hides the element at `path`
//   ListenOnly    - makes `action` the only listener of the REButton at `path`
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/view/element.hpp"
#include "scenes/base_scene.hpp"
#include "screens/options/part_point.hpp"

namespace Zelto::Sudoku::Parts {

std::string Localized(std::string_view key);

zs::platform::Element& SceneRoot(const GameFrame::Scenes::BaseScene& scene);

template <class T, class Action>
bool With(const zs::platform::Element& from, std::string_view path, Action&& action)
{
    T* found = from.FindComponent<T>(path);
    if (found == nullptr) {
        return false;
    }
    action(*found);
    return true;
}

void SetLabel(const zs::platform::Element& from, std::string_view path, std::string text,
              std::optional<PartPoint> colour = std::nullopt);
void PaintImage(const zs::platform::Element& from, std::string_view path, PartPoint colour);
void PaintLabel(const zs::platform::Element& from, std::string_view path, PartPoint colour);
void SetActiveAt(const zs::platform::Element& from, std::string_view path, bool active);
void ListenOnly(const zs::platform::Element& from, std::string_view path, std::function<void()> action);

}  // namespace Zelto::Sudoku::Parts
