// Folder locations from the environment and the executable's place.
#include "platform/fs/locations.hpp"

#include <cstdlib>
#include <system_error>

namespace zs::platform::fs {
namespace {

constexpr const char* kAppFolder = "zelto-sudoku";

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

bool IsAbsolute(const std::optional<std::string>& value) { return value && !value->empty() && value->front() == '/'; }

}  // namespace

Environment Environment::FromProcess() { return Environment{Variable("XDG_DATA_HOME"), Variable("HOME")}; }

Result<std::filesystem::path> DefaultDataFolder(const Environment& env)
{
    // Relative values are ignored, as the XDG rules ask: they would depend on the working folder.
    if (IsAbsolute(env.xdgDataHome)) {
        return std::filesystem::path(*env.xdgDataHome) / kAppFolder;
    }
    if (IsAbsolute(env.home)) {
        return std::filesystem::path(*env.home) / ".local" / "share" / kAppFolder;
    }
    return Fail(Errc::NotFound, "neither XDG_DATA_HOME nor HOME names an absolute folder; use --data-dir");
}

Result<std::filesystem::path> ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return Fail(Errc::Io, "cannot find the executable: " + error.message());
    }
    return exe.parent_path();
}

std::filesystem::path ContentFolder(const std::filesystem::path& exeFolder, std::string_view name)
{
    std::error_code error;
    // The build tree keeps it beside the executable; an installed game under <prefix>/bin keeps
    // it in <prefix>/share/zelto-sudoku.
    for (const std::filesystem::path& candidate :
         {exeFolder / name, exeFolder.parent_path() / "share" / kAppFolder / name}) {
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return std::filesystem::path(ZS_BINARY_DIR) / name;
}

std::filesystem::path DefaultAssetsFolder(const std::filesystem::path& exeFolder)
{
    return ContentFolder(exeFolder, "StreamingAssets");
}

std::filesystem::path DefaultBuiltinFolder(const std::filesystem::path& exeFolder)
{
    return ContentFolder(exeFolder, "builtin");
}

}  // namespace zs::platform::fs
