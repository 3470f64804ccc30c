// The draw pass: turns the element tree into renderer calls, canvases by sorting order then
// hierarchy, alphas multiplied through canvas groups, masks as clip rectangles.
#pragma once

namespace zs::platform {

class World;
class Renderer;

// Draws every visible graphic of `world` (the caller brackets it with BeginFrame/EndFrame).
void DrawTree(World& world, Renderer& renderer);

}  // namespace zs::platform
