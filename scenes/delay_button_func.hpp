// DelayButtonFunc: the click sound of a guarded button, with every button busy until it has played.
//
//   DelayButtonFunc(action) - plays "Music/Button.mp3", adds its length to the busy time and runs
//                             action once that much game time has passed
//   kButtonSound            - the asset name of the click sound
#pragma once

#include <functional>
#include <string_view>

namespace GameFrame::UIs {

inline constexpr std::string_view kButtonSound = "Music/Button.mp3";

void DelayButtonFunc(std::function<void()> action);

}  // namespace GameFrame::UIs
