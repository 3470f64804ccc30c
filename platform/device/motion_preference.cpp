// The GNOME interface schema, looked up first so that a desktop without it costs nothing and
// never aborts (GSettings aborts on a schema that is not installed).
#include "platform/device/motion_preference.hpp"

#include <gio/gio.h>

namespace zs::platform::device {

bool DesktopPrefersReducedMotion()
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr) {
        return false;
    }
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE);
    if (schema == nullptr) {
        return false;
    }
    bool reduced = false;
    if (g_settings_schema_has_key(schema, "enable-animations")) {
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        reduced = g_settings_get_boolean(settings, "enable-animations") == FALSE;
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return reduced;
}

}  // namespace zs::platform::device
