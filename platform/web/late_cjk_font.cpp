// The CJK font fetched by the page (browser.js) into a buffer of ours, then handed to the renderer.
#include "platform/web/late_cjk_font.hpp"

#include "platform/log.hpp"
#include "platform/web/browser_calls.hpp"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace zs::platform::web {
namespace {

struct LateFont {
    render::SdlRenderer* renderer = nullptr;
    std::string address;
    std::function<void()> arrived;
    std::vector<std::uint8_t> bytes;
};

LateFont& Pending()
{
    static LateFont font;
    return font;
}

}  // namespace

void FetchCjkFontWhenNeeded(render::SdlRenderer& renderer, std::string address, std::function<void()> arrived)
{
    LateFont& font = Pending();
    font.renderer = &renderer;
    font.address = std::move(address);
    font.arrived = std::move(arrived);
    renderer.AwaitCjkFont([] { zs_fetch_font(Pending().address.c_str()); });
}

}  // namespace zs::platform::web

extern "C" {

// The page copies the fetched file straight here: one copy of it in the game's memory, which a
// browser never gives back.
EMSCRIPTEN_KEEPALIVE std::uint8_t* zs_font_buffer(int size)
{
    std::vector<std::uint8_t>& bytes = zs::platform::web::Pending().bytes;
    bytes.assign(static_cast<std::size_t>(size > 0 ? size : 0), 0);
    return bytes.data();
}

// ok 1: the buffer holds the file; 0: `why` says what went wrong (asked again for the next such text).
EMSCRIPTEN_KEEPALIVE void zs_font_arrived(int ok, const char* why)
{
    namespace log = zs::platform::log;
    auto& font = zs::platform::web::Pending();
    if (font.renderer == nullptr) {
        return;
    }
    if (ok == 0) {
        font.bytes.clear();
        log::Warning(std::string("the CJK font could not be fetched: ") + (why != nullptr ? why : "?"));
        font.renderer->CjkFontFailed();
        return;
    }
    if (!font.renderer->AddCjkFont(std::move(font.bytes))) {
        log::Warning("the fetched CJK font is no font");
        font.renderer->CjkFontFailed();
        return;
    }
    font.bytes = {};
    log::Info("the CJK font came");
    if (font.arrived) {
        font.arrived();
    }
}

}  // extern "C"
