// Where the game keeps its folders on a Linux desktop.
//
//   DefaultDataFolder   - $XDG_DATA_HOME/zelto-sudoku, else $HOME/.local/share/zelto-sudoku
//   ExecutableFolder    - the folder holding the running executable
//   DefaultAssetsFolder - <executable folder>/StreamingAssets when present, else <build tree>/StreamingAssets
#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
std::filesystem::path DefaultAssetsFolder(const std::filesystem::path& exeFolder);

}  // namespace zs::platform::fs
