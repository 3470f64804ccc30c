// The screen report, kept under a lock as the backend and the game may run on different threads.
#include "platform/device/screen.hpp"

#include <algorithm>
#include <mutex>

namespace zs::platform::device {
namespace {

std::mutex lock;
ScreenInfo current;

}  // namespace

void SetScreenInfo(ScreenInfo info)
{
    info.width = std::max(1, info.width);
    info.height = std::max(1, info.height);
    ScreenRect& safe = info.safeArea;
    // An empty or outside safe area means the backend knows none: the whole screen is safe.
    const int left = std::clamp(safe.x, 0, info.width);
    const int bottom = std::clamp(safe.y, 0, info.height);
    const int right = std::clamp(safe.x + safe.width, left, info.width);
    const int top = std::clamp(safe.y + safe.height, bottom, info.height);
    safe = right > left && top > bottom ? ScreenRect{left, bottom, right - left, top - bottom}
                                        : ScreenRect{0, 0, info.width, info.height};
    std::lock_guard guard(lock);
    current = info;
}

ScreenInfo GetScreenInfo()
{
    std::lock_guard guard(lock);
    return current;
}

}  // namespace zs::platform::device
