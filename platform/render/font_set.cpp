// Font faces over SDL_ttf, opened from memory so that each file is read only once.
#include "platform/render/font_set.hpp"

#include "platform/fs/folder.hpp"
#include "platform/render/text_layout.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace zs::platform::render {
namespace {

// Load starts SDL_ttf and fills data_ with the raw font files; Font then opens faces over those
// bytes and keeps up to 48 of them in an LRU cache. FaceFor and Metrics go through Font too, so
// they share that cache and can evict a face. The bytes in data_ have to stay in place while a
// face is open, because SDL_ttf reads from them on demand.
constexpr std::size_t kOpenFaces = 48;
constexpr int kProbeSize = 16;

// Fonts come from a folder the player may name (--font-dir): only regular files of a sane size.
constexpr std::uint64_t kLargestFontFile = 64u * 1024 * 1024;

bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out)
{
    auto bytes = fs::ReadFileBytes(path, kLargestFontFile);
    if (!bytes) {
        return false;
    }
    out = std::move(bytes).Value();
    // An empty file counts as unreadable, since HasFace takes empty bytes to mean a missing face.
    return !out.empty();
}

// One key for face, weight and size: the size is clamped well inside 20 bits.
std::uint32_t Key(int face, int pixelSize, bool bold)
{
    return (static_cast<std::uint32_t>(face) << 24U) | (bold ? 1U << 20U : 0U) | static_cast<std::uint32_t>(pixelSize);
}

}  // namespace

void FontSet::FontCloser::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

FontSet::FontSet() : fonts_(kOpenFaces) {}

FontSet::~FontSet()
{
    // Cached faces must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    fonts_.Clear();
    if (ttfStarted_) {
        TTF_Quit();
    }
}

std::unique_ptr<FontSet> FontSet::Load(const FontFiles& files, std::string& error)
{
    std::unique_ptr<FontSet> set(new FontSet());
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    set->ttfStarted_ = true;
    const std::array<const std::filesystem::path*, FileCount> paths{&files.regular, &files.bold, &files.cjk,
                                                                    &files.icons};
    for (std::size_t i = 0; i < FileCount; ++i) {
        // No path: a face that comes later (AwaitCjk), or none.
        if (!paths[i]->empty() && !ReadFile(*paths[i], set->data_[i])) {
            set->warnings_.push_back("cannot read font " + paths[i]->string());
        }
    }
    if (set->data_[Regular].empty()) {
        error = "cannot read font " + files.regular.string();
        return nullptr;
    }
    return set;
}

bool FontSet::HasFace(int face) const
{
    switch (face) {
    case kPrimaryFace: return true;
    case kCjkFace: return !data_[Cjk].empty();
    case kIconFace: return !data_[Icons].empty();
    default: return false;
    }
}

void FontSet::AwaitCjk(std::function<void()> wanted)
{
    cjkWanted_ = std::move(wanted);
    cjkAsked_ = false;
}

bool FontSet::AddCjk(std::vector<std::uint8_t> bytes)
{
    data_[Cjk] = std::move(bytes);
    TTF_Font* probe = data_[Cjk].empty() ? nullptr : Open(Cjk, kProbeSize, false);
    if (probe == nullptr) {
        data_[Cjk].clear();
        return false;
    }
    TTF_CloseFont(probe);
    cjkWanted_ = nullptr;
    // Characters placed in no face (or the blank one) before are looked up again.
    faceOf_.clear();
    return true;
}

TTF_Font* FontSet::Open(File file, int pixelSize, bool syntheticBold)
{
    const auto& bytes = data_[file];
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw to SDL_ttf, which frees it with the font, or at once if opening fails.
    TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font != nullptr && syntheticBold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    return font;
}

TTF_Font* FontSet::Font(int face, int pixelSize, bool bold)
{
    if (!HasFace(face) || pixelSize <= 0) {
        return nullptr;
    }
    // Clamped before the key is built, so sizes 5000 and 4096 share one entry.
    pixelSize = std::min(pixelSize, 4096);
    const std::uint32_t key = Key(face, pixelSize, bold);
    if (FontPtr* found = fonts_.Find(key)) {
        return found->get();
    }
    TTF_Font* font = nullptr;
    if (face == kPrimaryFace) {
        const bool haveBold = bold && !data_[Bold].empty();
        // Bold is synthesized from the regular file when the bold one could not be read.
        font = Open(haveBold ? Bold : Regular, pixelSize, bold && !haveBold);
    } else {
        font = Open(face == kCjkFace ? Cjk : Icons, pixelSize, bold && face == kCjkFace);
    }
    if (font == nullptr) {
        return nullptr;
    }
    // The cache owns the face; the returned pointer is valid until a later insertion evicts it.
    return fonts_.Insert(key, FontPtr(font)).get();
}

int FontSet::FaceFor(char32_t cp)
{
    if (cp < 0x250) {
        return kPrimaryFace;  // Latin and its extensions: the regular face has them all
    }
    if (const auto it = faceOf_.find(cp); it != faceOf_.end()) {
        return it->second;
    }
    int face = kPrimaryFace;
    for (const int candidate : {kPrimaryFace, kCjkFace, kIconFace}) {
        TTF_Font* probe = Font(candidate, kProbeSize, false);
        if (probe != nullptr && TTF_GlyphIsProvided32(probe, static_cast<Uint32>(cp)) != 0) {
            face = candidate;
            break;
        }
    }
    if (face == kPrimaryFace && cjkWanted_ && IsCjkBreakable(cp)) {
        // Blank while the face is on its way, instead of the boxes of a missing glyph.
        face = kCjkFace;
        if (!cjkAsked_) {
            cjkAsked_ = true;
            cjkWanted_();
        }
    }
    faceOf_.emplace(cp, face);
    return face;
}

FontMetrics FontSet::Metrics(int pixelSize, bool bold)
{
    TTF_Font* font = Font(kPrimaryFace, pixelSize, bold);
    if (font == nullptr) {
        return {};
    }
    // SDL_ttf gives the descent as a negative number below the baseline: -4 becomes 4.
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

}  // namespace zs::platform::render
