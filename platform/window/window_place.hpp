// Where the window opens: the place kept from the last run, or a portrait size that fits the
// screen's work area (the desktop less its panels), centred in it.
//
// Index
//   WindowPlace              position and size in points
//   ParseWindowPlace         the kept file's text ("WIDTHxHEIGHT+X+Y"), or nothing when it is not that
//   FormatWindowPlace        the text written back
//   PlaceWindow              the place to open at: a kept place that still meets the work area,
//                            shrunk to fit it; else the preferred 9:16 size, shrunk to fit, centred
#pragma once

#include "platform/frame/letterbox.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zs::platform::window {

// The smallest window, as the window itself refuses to be smaller.
inline constexpr int kSmallestWindowWidth = frame::kAspectWidth * 20;
inline constexpr int kSmallestWindowHeight = frame::kAspectHeight * 20;

struct WindowPlace {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend constexpr bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string FormatWindowPlace(const WindowPlace& place);

// `workArea` in points; `preferredWidth` x `preferredHeight` is the size asked for when nothing is kept.
WindowPlace PlaceWindow(const frame::PixelArea& workArea, const std::optional<WindowPlace>& kept, int preferredWidth,
                        int preferredHeight);

}  // namespace zs::platform::window
