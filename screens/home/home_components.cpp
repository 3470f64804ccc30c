// RegisterHomeComponents: the statistics page reads a scroll area's fields; the other kinds carry none.
#include "screens/home/home_components.hpp"

#include "screens/home/challenge_month.hpp"
#include "screens/home/difficulty_scene.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/home/statics_item_scroll.hpp"

namespace Zelto::Sudoku {

void RegisterHomeComponents(zs::platform::ComponentRegistry& registry)
{
    registry.Register<MainScene>("MainScene");
    registry.Register<DifficultyScene>("DifficultyScene");
    registry.Register<Month>("Month");
    registry.Register<StatisItem>("StatisItem");
    // A statistics page is a scroll area and reads the same fields.
    const auto* scroll = registry.Find("ScrollRect");
    auto read = scroll != nullptr ? scroll->read : nullptr;
    registry.Register<StaticsItemScroll>("StaticsItemScroll",
                                         [read](StaticsItemScroll& page, zs::platform::FieldReader& r) {
                                             if (read) {
                                                 read(page, r);
                                             }
                                         });
}

}  // namespace Zelto::Sudoku
