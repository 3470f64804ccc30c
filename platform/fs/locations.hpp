// Where the game keeps its folders on a Linux desktop.
//
//   DefaultDataFolder   - $XDG_DATA_HOME/zelto-sudoku, else $HOME/.local/share/zelto-sudoku
//   ExecutableFolder    - the folder holding the running executable
//   ContentFolder       - a content folder `name` of the game: beside the executable (the build tree),
//                         else <executable folder>/../share/zelto-sudoku/<name> (an installed game),
//                         else in the build tree the executable was built in
//   DefaultAssetsFolder - ContentFolder "StreamingAssets"
//   DefaultBuiltinFolder - ContentFolder "builtin" (the built-in resources and fonts)
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.hpp"

namespace zs::platform::fs {

// The values of the environment that decide the data folder (passed in so tests need not setenv).
struct Environment {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    static Environment FromProcess();
};

// The persistent data folder; fails only when neither variable gives an absolute path.
Result<std::filesystem::path> DefaultDataFolder(const Environment& env);

// The folder of /proc/self/exe.
Result<std::filesystem::path> ExecutableFolder();

// The read-only streaming assets folder for an executable living in exeFolder.
std::filesystem::path ContentFolder(const std::filesystem::path& exeFolder, std::string_view name);
std::filesystem::path DefaultAssetsFolder(const std::filesystem::path& exeFolder);
std::filesystem::path DefaultBuiltinFolder(const std::filesystem::path& exeFolder);

}  // namespace zs::platform::fs
