// The screen the game draws on, as the window backend last reported it.
//
//   ScreenRect    - a rectangle in screen pixels, origin at the bottom left as safe areas are given
//   ScreenInfo    - size in pixels and the safe area (defaults: the 1080x1920 reference, all safe)
//   SetScreenInfo - the window backend's report (on creation and on every resize); the safe area is clamped
//   GetScreenInfo - the last report
#pragma once

namespace zs::platform::device {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    ScreenRect safeArea{0, 0, 1080, 1920};
};

void SetScreenInfo(ScreenInfo info);
ScreenInfo GetScreenInfo();

}  // namespace zs::platform::device
