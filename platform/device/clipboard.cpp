// The clipboards: SDL's for a window, a string for a headless run.
#include "platform/device/clipboard.hpp"

#include <SDL.h>

namespace zs::platform::device {

// Moves text between the game and either SDL's clipboard or a string held by the object, as
// MakeClipboard chooses. Both readers give none for empty text or text above kMaxClipboardText;
// neither writer checks that bound, so text SetText accepted can still read back as none.
std::optional<std::string> SystemClipboard::Text()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_HasClipboardText() != SDL_TRUE) {
        return std::nullopt;
    }
    char* raw = SDL_GetClipboardText();
    if (raw == nullptr) {
        return std::nullopt;
    }
    // The copy is taken first so that SDL's buffer can be freed once, ahead of the returns below.
    std::string text(raw);
    SDL_free(raw);
    if (text.empty() || text.size() > kMaxClipboardText) {
        return std::nullopt;
    }
    return text;
}

Status SystemClipboard::SetText(std::string_view text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return Fail(Errc::Unavailable, "no window: the desktop's clipboard cannot be reached");
    }
    // SDL wants a null-terminated string, which a string_view does not promise.
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        return Fail(Errc::Unavailable, std::string("the clipboard refused the text: ") + SDL_GetError());
    }
    return {};
}

std::optional<std::string> MemoryClipboard::Text()
{
    if (text_.empty() || text_.size() > kMaxClipboardText) {
        return std::nullopt;
    }
    return text_;
}

Status MemoryClipboard::SetText(std::string_view text)
{
    text_ = std::string(text);
    return {};
}

std::unique_ptr<Clipboard> MakeClipboard(bool headless)
{
    if (headless) {
        return std::make_unique<MemoryClipboard>();
    }
    return std::make_unique<SystemClipboard>();
}

}  // namespace zs::platform::device
