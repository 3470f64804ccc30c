// The template viewer: any screen template file rendered headless to a PNG.
//
// Index
//   RenderTemplateFile   clones the template into the harness's World, lets two frames run
//                        (start and layout), and writes the picture; pictures named by the
//                        template are looked up beside it, then in the built-in resources
//                        (that source stays installed in the harness's World)
#pragma once

#include "platform/headless/headless_harness.hpp"

#include <filesystem>

namespace zs::platform::viewer {

Status RenderTemplateFile(headless::HeadlessHarness& harness, const std::filesystem::path& templateFile,
                          const std::filesystem::path& png);

}  // namespace zs::platform::viewer
