// The diagnostic log: levelled lines to stderr (or a sink), switched off in the released game.
//
//   log::Level         - Debug < Info < Warning < Error; Off silences everything
//   log::SetLevel      - the lowest level that is written
//   log::SetEnabled    - switch the log on or off as a whole (start-up of the released game)
//   log::IsEnabled     - whether a line of a level would be written
//   log::SetSink       - send lines elsewhere (tests, a file); nullptr restores stderr
//   log::Write         - write one line at a level
//   log::Debug/Info/Warning/Error - shorthands for Write
#pragma once

#include <functional>
#include <string_view>

namespace zs::platform::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Receives every written line with its level; called under the log's lock.
using Sink = std::function<void(Level, std::string_view)>;

void SetLevel(Level lowest);
Level GetLevel();
void SetEnabled(bool enabled);
bool IsEnabled(Level level);
void SetSink(Sink sink);
void Write(Level level, std::string_view message);

inline void Debug(std::string_view message) { Write(Level::Debug, message); }
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

}  // namespace zs::platform::log
