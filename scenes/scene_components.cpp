// RegisterSceneComponents: the framework's kinds, each extending the reader of the view kind it derives from.
#include "scenes/scene_components.hpp"

#include <functional>
#include <string>

#include "scenes/base_scene.hpp"
#include "scenes/esc_button.hpp"
#include "scenes/key_focus_skip.hpp"
#include "scenes/re_button.hpp"
#include "scenes/ui_canvas.hpp"
#include "scenes/ui_empty.hpp"
#include "scenes/ui_handler.hpp"
#include "scenes/ui_page_item.hpp"
#include "scenes/ui_page_view.hpp"

namespace GameFrame::Scenes {

namespace zp = zs::platform;

namespace {

// The field reader of an already registered kind, so a derived kind reads the same fields.
std::function<void(zp::Component&, zp::FieldReader&)> ReaderOf(const zp::ComponentRegistry& registry,
                                                               std::string_view kind)
{
    // An unknown kind gives an empty function, which RegisterDerived tests before calling.
    const auto* found = registry.Find(kind);
    return found != nullptr ? found->read : nullptr;
}

// The base reader is copied when T is registered, so base must already be in the registry at that
// moment; if it came later, its fields would not be read for T. The reader takes c as a plain
// Component, so T has to derive from the kind that base names.
template <class T>
void RegisterDerived(zp::ComponentRegistry& registry, std::string name, std::string_view base,
                     std::function<void(T&, zp::FieldReader&)> own = {})
{
    auto inherited = ReaderOf(registry, base);
    registry.Register<T>(std::move(name), [inherited, own](T& c, zp::FieldReader& r) {
        // Inherited fields come first, so own can overwrite a value the base reader has set.
        if (inherited) {
            inherited(c, r);
        }
        if (own) {
            own(c, r);
        }
    });
}

}  // namespace

// Graphic, Button and ScrollRect have to be registered before this call, because the last three
// kinds copy their readers here.
void RegisterSceneComponents(zp::ComponentRegistry& registry)
{
    registry.Register<UICanvas>("UICanvas");
    registry.Register<BaseScene>("BaseScene");
    registry.Register<ESC::EscButton>("EscButton");
    registry.Register<UIs::UIHandler>("UIHandler");
    registry.Register<UIs::KeyFocusSkip>("KeyFocusSkip");
    registry.Register<UIs::UIPageItem>("UIPageItem");
    // With own left out, UIEmpty reads Graphic's fields and no more.
    RegisterDerived<UIs::UIEmpty>(registry, "UIEmpty", "Graphic");
    RegisterDerived<UIs::REButton>(registry, "REButton", "Button",
                                   [](UIs::REButton& b, zp::FieldReader& r) { r.Get("had_voice", b.had_voice); });
    RegisterDerived<UIs::UIPageView>(registry, "UIPageView", "ScrollRect", [](UIs::UIPageView& v, zp::FieldReader& r) {
        r.Get("StopDeltaX", v.StopDeltaX);
        r.Get("RefDistance", v.RefDistance);
    });
}

}  // namespace GameFrame::Scenes
