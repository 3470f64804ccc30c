// PaintAll: each entry's graphic (image or text) takes its slot's colour in the current theme.
#include "screens/home/palette_paint.hpp"

#include "core/child_action.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/graphic.hpp"

namespace Zelto::Sudoku {

void PaintAll(const zs::platform::Element& from, std::span<const PaintSlot> slots)
{
    for (const PaintSlot& slot : slots) {
        GameFrame::Extension::WithChild<zs::platform::Graphic>(
            from, slot.path, [&slot](zs::platform::Graphic& g) { g.SetColor(GetColor(slot.point)); });
    }
}

}  // namespace Zelto::Sudoku
