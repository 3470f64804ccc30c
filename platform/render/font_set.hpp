// The fonts of the text renderer: files read once, faces opened per pixel size, fallback per code point.
//
// Index
//   FontSet::Load       reads the font files; only a missing regular font is an error
//   FontSet::Font       the face at a pixel size and weight (opened on demand, bounded cache)
//   FontSet::FaceFor    which face draws a code point: Latin/Cyrillic, else CJK, else icons
//   FontSet::HasFace    whether a fallback face could be read
//   FontSet::AwaitCjk   the CJK face comes later: its characters stay blank, `wanted` is called
//                       at the first of them (again after CjkFailed)
//   FontSet::AddCjk     the CJK face's bytes once they came; false if they are no font
//   FontSet::Metrics    ascent, descent and line height of the primary face
//   FontSet::Warnings   the fallback files that could not be read
#pragma once

#include "platform/render/font_files.hpp"
#include "platform/render/lru_cache.hpp"
#include "platform/render/text_style.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
using TTF_Font = _TTF_Font;

namespace zs::platform::render {

class FontSet {
public:
    static std::unique_ptr<FontSet> Load(const FontFiles& files, std::string& error);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // nullptr when the face is missing or the size is not positive.
    TTF_Font* Font(int face, int pixelSize, bool bold);
    int FaceFor(char32_t codePoint);
    bool HasFace(int face) const;
    void AwaitCjk(std::function<void()> wanted);
    bool AddCjk(std::vector<std::uint8_t> bytes);
    void CjkFailed() { cjkAsked_ = false; }
    FontMetrics Metrics(int pixelSize, bool bold);
    const std::vector<std::string>& Warnings() const { return warnings_; }

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
    enum File : std::size_t { Regular, Bold, Cjk, Icons, FileCount };

    FontSet();
    TTF_Font* Open(File file, int pixelSize, bool syntheticBold);

    std::array<std::vector<std::uint8_t>, FileCount> data_;
    std::vector<std::string> warnings_;
    std::unordered_map<char32_t, int> faceOf_;
    LruCache<std::uint32_t, FontPtr> fonts_;
    bool ttfStarted_ = false;
    std::function<void()> cjkWanted_;  // set while the CJK face is awaited
    bool cjkAsked_ = false;
};

}  // namespace zs::platform::render
