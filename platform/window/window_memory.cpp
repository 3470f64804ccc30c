// Kept window places: read with a bound, written whole through a temporary file.
#include "platform/window/window_memory.hpp"

#include "platform/log.hpp"

#include <fstream>
#include <string>
#include <system_error>

namespace zs::platform::window {
namespace {

// The text of a place is a few dozen bytes; more is not a place.
constexpr std::streamsize kMostBytes = 128;

}  // namespace

std::optional<WindowPlace> ReadKeptPlace(const std::filesystem::path& file)
{
    std::error_code error;
    // The error_code overload does not throw; a failed check counts as no file and logs nothing.
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(kMostBytes + 1), '\0');
    in.read(text.data(), kMostBytes + 1);
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A short file sets eof and fail on a full-length read, so only bad() counts as a read error.
    // A file that cannot be opened yields empty text, which the parser rejects.
    const auto place = in.bad() ? std::nullopt : ParseWindowPlace(text);
    if (!place) {
        log::Warning("the window's kept place in " + file.string() + " is not readable; opening at the default place");
    }
    return place;
}

void KeepPlace(SDL_Window* window, const std::filesystem::path& file)
{
    const Uint32 flags = SDL_GetWindowFlags(window);
    if ((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) {
        return;
    }
    WindowPlace place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    // The new text goes to a sibling file first, so a failed write leaves the earlier place
    // intact.
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << FormatWindowPlace(place);
        // Flushing brings out buffered write errors before the rename. The enclosing block then
        // closes the stream, since Windows can refuse to rename an open file.
        if (!out.flush()) {
            log::Warning("cannot keep the window's place in " + file.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        log::Warning("cannot keep the window's place in " + file.string() + ": " + error.message());
        // The rename's message is already logged, so error can be reused here; the removal's own
        // result is ignored.
        std::filesystem::remove(temporary, error);
    }
}

}  // namespace zs::platform::window
