// Registration of the diagnostics kinds; the frame-rate label reads the label fields the way "Text" does.
#include "diagnostics/diagnostics_components.hpp"

#include "diagnostics/app_ui_selectable.hpp"
#include "diagnostics/automatic_rotation.hpp"
#include "diagnostics/ui_force_render_rate.hpp"

namespace GameFrame::UIs {

void RegisterDiagnosticsComponents(zs::platform::ComponentRegistry& registry)
{
    // "Text" has to be registered before this runs, because its reader is looked up once, here.
    // Without it the label still registers, but reads only Rate.
    const auto* text = registry.Find("Text");
    // The reader itself is copied out and captured, so the lambda does not depend on the registry
    // entry staying in place while more kinds are added.
    auto readText = text != nullptr ? text->read : nullptr;
    registry.Register<UIForceRenderRate>("UIForceRenderRate",
                                         [readText](UIForceRenderRate& label, zs::platform::FieldReader& fields) {
                                             if (readText) {
                                                 readText(label, fields);
                                             }
                                             // The range check runs only when Get returns true. A
                                             // Rate of 0 is reported through Fail, while 1 passes.
                                             if (fields.Get("Rate", label.Rate) && label.Rate < 1) {
                                                 fields.Fail("Rate must be at least 1");
                                             }
                                         });
    registry.Register<AppUISelectable>("AppUISelectable");
    registry.Register<AutomaticRotation>("AutomaticRotation",
                                         [](AutomaticRotation& spinner, zs::platform::FieldReader& fields) {
                                             fields.Get("AngleAndSpeed", spinner.AngleAndSpeed);
                                         });
}

}  // namespace GameFrame::UIs
