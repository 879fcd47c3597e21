#pragma once

#include "engine/render/RenderTarget.h"

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class DrawList;
struct Rect;
class ScenePainter;
class StillWorld;
class Window;

/// Draws the game at the screen's size: each camera by depth, with its canvases and effects, then the overlays.
class Renderer {
public:
    /// Whether the finished picture is kept. A kept one can be read after it is shown. One for the window is drawn
    /// straight into the window where edges are rough, which spares a software renderer two copies of every pixel, and
    /// can then be read only until it is shown; once the still part of the world is kept (see StillWorld), a rough one
    /// is finished in the world's own target and copied to the window from there.
    enum class Output { Kept, Window };

    explicit Renderer(Window& newWindow, Output output = Output::Kept);
    ~Renderer();

    void Draw();
    /// Shows the last picture in the window.
    void Present();
    /// Smoothing the 3D world's edges takes four samples a pixel, which a software renderer pays for in full. A change
    /// takes effect with the next picture, which is drawn whole into the rebuilt target.
    void SetSmoothsEdges(bool smooths);
    bool SmoothsEdges() const { return smoothsEdges; }
    /// Whether a kept picture of the still world whose copy costs more than drawing what it holds is let go. What that
    /// costs depends on the machine and its load, so a test that must see the picture kept turns it off.
    void SetWeighsKeptPicture(bool weighs);
    /// Waits until the driver has really drawn, for whoever measures it.
    void Finish() const;
    /// The last picture as RGBA, top row first. Throws InvalidOperation before the first.
    std::vector<std::uint8_t> ReadPixels() const;
    /// Saves the last picture. Throws std::runtime_error when it cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    /// Of the last picture.
    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }
    /// Whether the last picture's world started from the kept picture of what stands still, and how often a kept
    /// picture has been let go for what its copies cost, for whoever measures it.
    bool StartedFromKeptPicture() const { return startedFromKeptPicture; }
    int KeptPicturesLetGo() const;
    /// Whatever draws reports each call here.
    static void CountDrawCall(int triangleCount);

private:
    void DrawCamera(Camera& camera, const RenderTarget& world, bool isFirst, bool isLast,
                    std::span<const Rect> hiddenAreas);
    /// The target that the world is drawn into where it is not the window.
    RenderTarget::Use SceneUse() const;

    inline static int drawCalls = 0;
    inline static int triangles = 0;

    Window& window;
    bool smoothsEdges = true;
    bool isForWindow;
    bool startedFromKeptPicture = false;
    /// The window's own picture, at the screen's size.
    std::unique_ptr<RenderTarget> windowTarget;
    /// The world's samples and the finished picture, where they are not the window's.
    std::unique_ptr<RenderTarget> scene;
    std::unique_ptr<RenderTarget> kept;
    /// The last picture.
    const RenderTarget* picture = nullptr;
    std::unique_ptr<DrawList> drawList;
    std::unique_ptr<ScenePainter> painter;
    /// The first camera's still world, kept from frame to frame.
    std::unique_ptr<StillWorld> stillWorld;
};

} // namespace Engine
