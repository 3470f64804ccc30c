// The functions of browser.js as C++ sees them. Texts they return are malloc'd (free them) or null.
#pragma once

#include <optional>
#include <string>

extern "C" {
int zs_store_state();
char* zs_store_why();
char* zs_store_get(const char* key);
char* zs_store_keys();
char* zs_store_write(const char* key, const char* value, int remove);
char* zs_culture_format(const char* locale, int kind, int year, int month, int day, double value);
int zs_culture_known(const char* locale);
int zs_notify(const char* title, const char* text);
int zs_open_address(const char* address);
void zs_http_get(int id, const char* url, const char* headersJson, double maxBytes, double timeoutMs);
void zs_install_page_hooks();
void zs_leave_page();
void zs_viewport_css_size(int* width, int* height);
void zs_page_colour(int red, int green, int blue);
void zs_keep_drawing_buffer();
void zs_fetch_font(const char* address);
int zs_audio_available();
void zs_audio_keep(int clip, const unsigned char* bytes, int size);
void zs_audio_forget(int clip);
void zs_audio_play(int source, int clip, int loop, float volume);
void zs_audio_stop(int source);
void zs_audio_volume(int source, float volume);
int zs_audio_playing(int source);
int zs_audio_rest();
}

namespace zs::platform::web {

// Takes a text returned by browser.js: its value, and the memory freed. Null gives nullopt.
std::optional<std::string> TakeText(char* text);

}  // namespace zs::platform::web
