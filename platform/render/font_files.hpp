// Where the four font files of the text renderer are found.
//
// Index
//   FontFiles          paths of the regular, bold, CJK fallback and icon fonts
//   BuiltinResourceDir the built-in resources: fs::DefaultBuiltinFolder of the running executable
//   DefaultFontDir     BuiltinResourceDir()/Fonts, where the build copies the fonts
//   LocateFontFiles    each file from the given folder when present there, else the system path
#pragma once

#include <filesystem>
#include <string>

namespace zs::platform::render {

struct FontFiles {
    std::filesystem::path regular;  // Latin, Greek, Cyrillic
    std::filesystem::path bold;
    std::filesystem::path cjk;    // Chinese, Japanese, Korean fallback
    std::filesystem::path icons;  // icon glyphs in the private use area, with name ligatures
};

std::filesystem::path BuiltinResourceDir();
std::filesystem::path DefaultFontDir();

// A file that exists in neither place keeps its system path, so the error names it.
FontFiles LocateFontFiles(const std::filesystem::path& fontDir);

}  // namespace zs::platform::render
