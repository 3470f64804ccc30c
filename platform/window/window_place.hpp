// Where the window opens: the place kept from the last run, or a portrait size that fits the
// screen's work area (the desktop less its panels), centred in it.
//
// Index
//   WindowPlace              position and size in points
//   ParseWindowPlace         the kept file's text ("WIDTHxHEIGHT+X+Y"), or nothing when it is not that
//   FormatWindowPlace        the text written back
//   FrameExtents             the window manager's frame around the window (title bar, edges)
//   PlaceWindow              the place to open at: a kept place that still meets the work area,
//                            shrunk to fit it with its frame; else the preferred 9:16 size, shrunk
//                            to fit, centred with its frame
//   CentredPlace             a given size centred in the work area with its frame
//
// Places are those of the window's inside, as the window reports them, so that a kept place comes
// back exactly whatever frame the desktop draws around it.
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

struct FrameExtents {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    constexpr bool Known() const { return top != 0 || left != 0 || bottom != 0 || right != 0; }
};

std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string FormatWindowPlace(const WindowPlace& place);

// `workArea` in points; `preferredWidth` x `preferredHeight` is the size asked for when nothing is kept.
WindowPlace PlaceWindow(const frame::PixelArea& workArea, const std::optional<WindowPlace>& kept, int preferredWidth,
                        int preferredHeight, const FrameExtents& extents = {});
WindowPlace CentredPlace(const frame::PixelArea& workArea, int width, int height, const FrameExtents& extents = {});

}  // namespace zs::platform::window
