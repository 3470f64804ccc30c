// Whether the desktop asks programs to keep animations down (GNOME's "enable-animations" off).
//
//   DesktopPrefersReducedMotion - read through GSettings only when that schema is installed; a
//                                 desktop without it (or a headless run) never asks
#pragma once

namespace zs::platform::device {

bool DesktopPrefersReducedMotion();

}  // namespace zs::platform::device
