// Reduced motion in a browser: the page's prefers-reduced-motion, the phone's own setting.
#include "platform/device/motion_preference.hpp"

#include <emscripten/emscripten.h>

namespace zs::platform::device {

bool DesktopPrefersReducedMotion()
{
    return EM_ASM_INT({
               return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
           }) != 0;
}

}  // namespace zs::platform::device
