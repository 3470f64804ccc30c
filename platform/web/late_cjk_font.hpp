// The CJK font in a browser: a file of the site of its own, outside the game's package.
//
// It is as large as all the other fonts together and only Chinese and Japanese text needs it, so
// it is fetched the first time such text is laid out (a chosen language, the title of a Chinese or
// Japanese system, a language's own name); until it comes those characters stay blank. The
// service worker keeps it with the other files, so it is there offline too.
#pragma once

#include "platform/render/sdl_renderer.hpp"

#include <functional>
#include <string>

namespace zs::platform::web {

// `arrived` runs once the face is in the renderer: the screen must then be drawn again whole.
void FetchCjkFontWhenNeeded(render::SdlRenderer& renderer, std::string address, std::function<void()> arrived);

}  // namespace zs::platform::web
