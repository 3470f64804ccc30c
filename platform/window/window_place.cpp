// Window places: a strict little text format and the fit into the work area.
#include "platform/window/window_place.hpp"

#include <algorithm>
#include <charconv>

namespace zs::platform::window {
namespace {

// Far beyond any screen: a larger number in the file is damage, not a place.
constexpr int kFarthest = 1 << 16;

// One integer at the front of `text` (an optional sign for positions), consumed.
std::optional<int> TakeNumber(std::string_view& text, bool signedValue)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first == last || (!signedValue && (*first == '-' || *first == '+'))) {
        return std::nullopt;
    }
    if (*first == '+') {
        ++first;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end == first || value > kFarthest || value < -kFarthest) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool TakeChar(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// The largest size of the 9:16 shape within w x h, never below the smallest window.
std::pair<int, int> PortraitWithin(int w, int h)
{
    const int byWidth = w / frame::kAspectWidth;
    const int byHeight = h / frame::kAspectHeight;
    const int unit = std::max(std::min(byWidth, byHeight), kSmallestWindowWidth / frame::kAspectWidth);
    return {unit * frame::kAspectWidth, unit * frame::kAspectHeight};
}

bool Meets(const frame::PixelArea& area, const WindowPlace& place)
{
    // The title bar's end must be on the screen, or the player cannot grab the window.
    constexpr int kGrip = 48;
    return place.x + place.w - kGrip > area.x && place.x + kGrip < area.x + area.w && place.y >= area.y - kGrip &&
           place.y + kGrip < area.y + area.h;
}

}  // namespace

std::optional<WindowPlace> ParseWindowPlace(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    WindowPlace place;
    const auto w = TakeNumber(text, false);
    if (!w || !TakeChar(text, 'x')) {
        return std::nullopt;
    }
    const auto h = TakeNumber(text, false);
    if (!h || text.empty() || (text.front() != '+' && text.front() != '-')) {
        return std::nullopt;
    }
    const auto x = TakeNumber(text, true);
    if (!x || text.empty() || (text.front() != '+' && text.front() != '-')) {
        return std::nullopt;
    }
    const auto y = TakeNumber(text, true);
    if (!y || !text.empty() || *w < kSmallestWindowWidth || *h < kSmallestWindowHeight) {
        return std::nullopt;
    }
    place = {*x, *y, *w, *h};
    return place;
}

std::string FormatWindowPlace(const WindowPlace& place)
{
    const auto signedText = [](int v) { return (v < 0 ? "-" : "+") + std::to_string(v < 0 ? -v : v); };
    return std::to_string(place.w) + "x" + std::to_string(place.h) + signedText(place.x) + signedText(place.y) + "\n";
}

WindowPlace CentredPlace(const frame::PixelArea& workArea, int width, int height, const FrameExtents& extents)
{
    const int outerW = width + extents.left + extents.right;
    const int outerH = height + extents.top + extents.bottom;
    // Never above or left of the area, so that the title bar can be reached.
    return {std::max(workArea.x, workArea.x + (workArea.w - outerW) / 2) + extents.left,
            std::max(workArea.y, workArea.y + (workArea.h - outerH) / 2) + extents.top, width, height};
}

WindowPlace PlaceWindow(const frame::PixelArea& workArea, const std::optional<WindowPlace>& kept, int preferredWidth,
                        int preferredHeight, const FrameExtents& extents)
{
    // The room for the window's inside: the work area less the frame.
    const frame::PixelArea room{workArea.x + extents.left, workArea.y + extents.top,
                                workArea.w - extents.left - extents.right, workArea.h - extents.top - extents.bottom};
    const int roomW = std::max(room.w, kSmallestWindowWidth);
    const int roomH = std::max(room.h, kSmallestWindowHeight);
    if (kept && Meets(room, *kept)) {
        WindowPlace place = *kept;
        place.w = std::clamp(place.w, kSmallestWindowWidth, roomW);
        place.h = std::clamp(place.h, kSmallestWindowHeight, roomH);
        place.x = std::clamp(place.x, room.x, room.x + roomW - place.w);
        place.y = std::clamp(place.y, room.y, room.y + roomH - place.h);
        return place;
    }
    // Until the frame is known, a little room is left around the window for it.
    const auto [fitW, fitH] = extents.Known() ? PortraitWithin(roomW, roomH)
                                              : PortraitWithin(roomW * 19 / 20, roomH * 19 / 20);
    const int w = std::min(preferredWidth, fitW);
    const int h = std::min(preferredHeight, fitH);
    const auto [shapeW, shapeH] = preferredWidth * frame::kAspectHeight == preferredHeight * frame::kAspectWidth
                                      ? PortraitWithin(w, h)
                                      : std::pair<int, int>{w, h};
    return CentredPlace(workArea, shapeW, shapeH, extents);
}

}  // namespace zs::platform::window
