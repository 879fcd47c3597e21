#pragma once

namespace Engine {
class Camera;
}

/// Draws the canvases into the bound frame buffer. The renderer calls it.
namespace Engine::CanvasRenderer {

/// The camera and world canvases that a camera sees, tested against the depth of what it has drawn.
void DrawFor(const Camera& camera);
void DrawOverlays();

} // namespace Engine::CanvasRenderer
