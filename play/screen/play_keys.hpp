// The play screen's keys: one table that the keyboard handling follows and that the README's and
// the manual page's key lists are checked against, so what a player reads is what the keys do.
#pragma once

#include <span>
#include <string_view>

#include "platform/view/input.hpp"

namespace Zelto::Sudoku {

class PlayScene;

struct PlayKey {
    std::string_view keys;  // the keys as the player's documents name them
    std::string_view does;  // what they do, in the documents' words
    bool (*matches)(const zs::platform::KeyEvent& event);
    bool repeats;  // a held key keeps acting
    void (*act)(PlayScene& scene, const zs::platform::KeyEvent& event);
};

// In the order they are tried; the first row that matches a key press acts on it.
std::span<const PlayKey> PlayKeys();

}  // namespace Zelto::Sudoku
