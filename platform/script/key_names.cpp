// Key names of scripts: letters, digits, named keys, and ctrl+/shift+/alt+ prefixes.
#include "platform/script/script.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace zs::platform::script {
namespace {

// One row of the name table. Names must be lowercase, because ParseKeyName lowers its input before
// comparing with them.
struct NamedKey {
    std::string_view name;
    Key key;
    SDL_Keycode code;
};

constexpr std::array<NamedKey, 14> kNamed{{
    {"enter", Key::Enter, SDLK_RETURN},
    {"return", Key::Enter, SDLK_RETURN},
    {"space", Key::Space, SDLK_SPACE},
    {"backspace", Key::Backspace, SDLK_BACKSPACE},
    {"delete", Key::Delete, SDLK_DELETE},
    {"up", Key::Up, SDLK_UP},
    {"down", Key::Down, SDLK_DOWN},
    {"left", Key::Left, SDLK_LEFT},
    {"right", Key::Right, SDLK_RIGHT},
    {"escape", Key::Back, SDLK_ESCAPE},
    {"back", Key::Back, SDLK_AC_BACK},
    {"tab", Key::Tab, SDLK_TAB},
    {"slash", Key::Other, SDLK_SLASH},
    {"question", Key::Other, SDLK_QUESTION},
}};

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

// Strips the modifier prefixes first, then tries a single letter or digit, then the table; nullopt
// when neither matches.
std::optional<KeyEvent> ParseKeyName(std::string_view name)
{
    KeyEvent event;
    std::string rest = Lower(name);
    // Passes repeat until none strips a prefix, so prefixes may come in any order: "alt+ctrl+z"
    // loses "alt+" in the first pass and "ctrl+" in the second.
    for (bool more = true; more;) {
        more = false;
        for (const auto& [prefix, flag] :
             {std::pair{"ctrl+", &event.ctrl}, std::pair{"shift+", &event.shift}, std::pair{"alt+", &event.alt}}) {
            const std::string_view p(prefix);
            // Strictly longer, so a prefix with nothing after it stays in place and ends as an
            // unknown name.
            if (rest.size() > p.size() && rest.compare(0, p.size(), p) == 0) {
                *flag = true;
                rest.erase(0, p.size());
                more = true;
            }
        }
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0])) != 0) {
        // SDL's codes for letters and digits are their ASCII values, lowercase for letters, so "N"
        // gives the code of 'n' and leaves shift unset.
        event.code = static_cast<SDL_Keycode>(rest[0]);
        event.key = frame::MapKey(event.code);
        return event;
    }
    for (const NamedKey& k : kNamed) {
        if (k.name == rest) {
            event.key = k.key;
            event.code = k.code;
            return event;
        }
    }
    return std::nullopt;
}

}  // namespace zs::platform::script
