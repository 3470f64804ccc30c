// Headless scripts: one command per line, parsed into commands and run on the headless harness.
//
// Index
//   ScriptCommand     one parsed line (its kind, arguments and line number)
//   ParseScript       text -> commands, or "FILE:LINE: what is wrong"
//   RunScript         runs commands on a harness; stops at the first failure ("FILE:LINE: ...")
//   ParseKeyName      "Enter", "ctrl+z", "5", "N" -> a key event
//   kReferenceWidth / kReferenceHeight   the units of "tap X Y" (the canvas reference size)
// The commands are documented in docs/headless.md.
#pragma once

#include "platform/core/result.hpp"
#include "platform/headless/headless_harness.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zs::platform::script {

inline constexpr float kReferenceWidth = 1080.0F;
inline constexpr float kReferenceHeight = 1920.0F;

struct ScriptCommand {
    enum class Kind : std::uint8_t { Wait, Tap, Press, Drag, Scroll, Key, Back, Shot, Quit, Expect };
    // What an Expect checks: the element at `path` (active, inactive, missing, its text `file`), or
    // the stored record's value at `path` equal to `file`.
    enum class Check : std::uint8_t { Active, Inactive, Missing, Text, Record };
    Kind kind = Kind::Wait;
    int line = 0;
    // Tap, Press and Drag: a path, or a point in reference units when the path is empty.
    std::string path;
    std::string toPath;
    Vec2 at{};
    Vec2 to{};                    // Drag's end; Scroll's motion of the content (reference units)
    float seconds = 0.0F;         // Wait, Press
    int steps = 10;               // Drag
    KeyEvent key{};               // Key
    std::string file;             // Shot; the expected text or value of Expect
    Check check = Check::Active;  // Expect
};

Result<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string_view fileName);
Status RunScript(const std::vector<ScriptCommand>& commands, headless::HeadlessHarness& harness,
                 std::string_view fileName);
std::optional<KeyEvent> ParseKeyName(std::string_view name);

}  // namespace zs::platform::script
