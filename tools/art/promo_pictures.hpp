// Pictures of the sample cross-promotion catalogue: three made-up apps of our own, each with a
// large feature picture and an icon.
#pragma once

#include "tools/art/canvas.hpp"

namespace zs::art {

inline constexpr int kPromoApps = 3;
inline constexpr const char* kPromoAppNames[kPromoApps] = {"garden_tiles", "word_orchard", "star_patience"};

Canvas PromoFeature(int app);
Canvas PromoIcon(int app);

}  // namespace zs::art
