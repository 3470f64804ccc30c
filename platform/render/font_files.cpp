// Font lookup: the build's copy first, then Debian's font packages.
#include "platform/render/font_files.hpp"

#include "platform/fs/locations.hpp"

#include <array>
#include <system_error>

namespace zs::platform::render {
namespace {

// Resolves each font on its own, so one result may mix files from the given folder with files from
// the system folders.
struct KnownFont {
    const char* name;
    const char* systemDir;
};

// LocateFontFiles picks these by index, so their order must stay that of the FontFiles fields:
// regular, bold, cjk, icons.
constexpr std::array<KnownFont, 4> kFonts{{
    {"NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto"},
    {"NotoSans-Bold.ttf", "/usr/share/fonts/truetype/noto"},
    {"DroidSansFallbackFull.ttf", "/usr/share/fonts/truetype/droid"},
    {"MaterialIcons-Regular.ttf", "/usr/share/fonts/truetype/material-design-icons-iconfont"},
}};

std::filesystem::path Pick(const std::filesystem::path& dir, const KnownFont& font)
{
    std::error_code ec;
    // An empty folder would leave a bare file name, looked up in the working directory. With `ec`,
    // a failed lookup yields false instead of throwing, and so ends at the system path too.
    if (!dir.empty() && std::filesystem::is_regular_file(dir / font.name, ec)) {
        return dir / font.name;
    }
    return std::filesystem::path(font.systemDir) / font.name;
}

}  // namespace

std::filesystem::path BuiltinResourceDir()
{
    const auto exe = fs::ExecutableFolder();
    return exe ? fs::DefaultBuiltinFolder(exe.Value()) : fs::DefaultBuiltinFolder({});
}

std::filesystem::path DefaultFontDir() { return BuiltinResourceDir() / "Fonts"; }

FontFiles LocateFontFiles(const std::filesystem::path& fontDir)
{
    return {Pick(fontDir, kFonts[0]), Pick(fontDir, kFonts[1]), Pick(fontDir, kFonts[2]), Pick(fontDir, kFonts[3])};
}

}  // namespace zs::platform::render
