/*
 * Keeps one fixed colour set per theme and hands out references to them. The sets are static
 * locals, built on the first call, so a returned reference stays valid while pictures are drawn.
 */
#include "tools/art/palette.hpp"

namespace zs::art {

const Palette& PaletteOf(Theme theme)
{
    // The values are matched to Palette's fields by position alone, so reordering the struct means
    // reordering all three lists.
    static const Palette kNormal{Hex("#FFFFFF"), Hex("#E8F0FA"), Hex("#FFFFFF"), Hex("#344861"),
                                 Hex("#325AAF"), Hex("#BFC6D4"), Hex("#4A5B73"), Hex("#E2EBF3"),
                                 Hex("#BBDEFB"), Hex("#D6E4F5"), Hex("#E0524F"), Hex("#FFFFFF")};
    static const Palette kYellow{Hex("#F5EEDC"), Hex("#EDE1C4"), Hex("#FBF7EC"), Hex("#3B3026"),
                                 Hex("#8A5A2B"), Hex("#CDBE9E"), Hex("#6B5A45"), Hex("#F1E2B8"),
                                 Hex("#EFCB7A"), Hex("#E5D3A8"), Hex("#C0472F"), Hex("#FFF9EC")};
    static const Palette kNight{Hex("#1A1B1E"), Hex("#111214"), Hex("#24262B"), Hex("#D7DAE0"),
                                Hex("#8AB4F8"), Hex("#3A3D44"), Hex("#7A808C"), Hex("#2B3140"),
                                Hex("#34476B"), Hex("#2A2E36"), Hex("#F28B82"), Hex("#14161A")};
    switch (theme) {
    case Theme::Yellow: return kYellow;
    case Theme::Night: return kNight;
    // Normal shares the final return with any value outside the enum.
    case Theme::Normal: break;
    }
    return kNormal;
}

}  // namespace zs::art
