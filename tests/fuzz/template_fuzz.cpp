// Fuzzes the template loader: any bytes must yield a template or errors, never a crash; what
// loads is cloned, stepped and drawn.
#include <cstddef>
#include <cstdint>

#include "platform/log.hpp"
#include "platform/render/recording_renderer.hpp"
#include "platform/view/view.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        zs::platform::log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    using namespace zs::platform;
    World world;
    TemplateResult result = ParseTemplate("fuzz.prefab", std::span<const std::uint8_t>(data, size), world.Registry());
    if (!result.Ok()) {
        return 0;
    }
    Element& root = world.Clone(*result.value);
    render::RecordingRenderer renderer({540, 960});
    world.SetTextMeasure(&renderer);
    world.SetScreenSize({540, 960});
    world.HandlePointerDown(0, {270, 480});
    world.HandlePointerMove(0, {300, 400});
    world.HandlePointerUp(0, {300, 400});
    world.Step(0.016F, 0.016F);
    world.Draw(renderer);
    root.Destroy();
    world.Step(0.016F, 0.016F);
    return 0;
}
