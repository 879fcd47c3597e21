#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Window.h"
#include "engine/render/gpu/Fingerprint.h"
#include "engine/render/gpu/ScenePainter.h"
#include "engine/render/gpu/StreamBuffer.h"
#include "engine/system/Device.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Occluder.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

namespace Engine {
namespace {

CameraEffect* EffectOf(const Camera& camera) {
    for (Component& component : camera.Object().Components()) {
        if (auto* effect = dynamic_cast<CameraEffect*>(&component); effect && component.IsEnabled()) {
            return effect;
        }
    }
    return nullptr;
}

void ClearToBlack(const RenderTarget& target) {
    target.BindForDrawing();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Renderer::Renderer(Window& newWindow, Output output)
    : window(newWindow), isForWindow(output == Output::Window), drawList(std::make_unique<DrawList>()),
      painter(std::make_unique<ScenePainter>()), stillWorld(std::make_unique<StillWorld>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    drawCalls = 0;
    triangles = 0;
    startedFromKeptPicture = false;
    StreamBuffer::BeginPicture();
    if (!windowTarget || windowTarget->Size() != Screen::Size()) {
        windowTarget = std::make_unique<RenderTarget>(Screen::Size(), RenderTarget::Use::Window);
        kept.reset();
        scene.reset();
    }

    const std::vector<Ref<Camera>> cameras = Camera::AllThatShow();
    // What opaque overlays cover cannot show, unless an effect spreads the world's pixels about.
    const bool isReworked =
        std::ranges::any_of(cameras, [](const Ref<Camera>& camera) { return EffectOf(*camera) != nullptr; });
    const std::span<const Rect> hiddenAreas = isReworked ? std::span<const Rect>{} : Occluder::HiddenAreas();
    // Rough edges need no samples of their own, so the window can take the world as it is drawn, unless an effect
    // reads it back, or the world starts from a kept picture of what stands still, which cannot be copied into the
    // window's own buffers. Smoothed ones are resolved into a picture of their own, since the window's format, which
    // the samples would have to match, is the platform's choice.
    const bool isRoughForWindow = isForWindow && !smoothsEdges && !isReworked;
    const bool isDrawnInPlace = isRoughForWindow && !(StillWorld::CanKeep(SceneUse()) && stillWorld->IsSettled());
    if (isDrawnInPlace) {
        picture = windowTarget.get();
    } else {
        if (!scene) {
            scene = std::make_unique<RenderTarget>(Screen::Size(), SceneUse());
        }
        // A rough world takes the overlays as it is and goes to the window from there.
        if (isRoughForWindow) {
            picture = scene.get();
        } else {
            if (!kept) {
                kept = std::make_unique<RenderTarget>(Screen::Size());
            }
            picture = kept.get();
        }
    }
    const RenderTarget& world = isDrawnInPlace ? *windowTarget : *scene;

    if (cameras.empty() || !cameras.front()->DrawsSky()) {
        ClearToBlack(cameras.empty() ? *picture : world);
    }
    for (const Ref<Camera>& camera : cameras) {
        Guard("drawing a camera", [&] {
            DrawCamera(*camera, world, camera.Get() == cameras.front().Get(), camera.Get() == cameras.back().Get(),
                       hiddenAreas);
        });
    }

    // The overlays smooth their own edges, so they are spared the cost of four samples a pixel.
    picture->BindForDrawing();
    glDisable(GL_DEPTH_TEST);
    Guard("drawing the overlays", [] { CanvasRenderer::DrawOverlays(); });
}

RenderTarget::Use Renderer::SceneUse() const {
    return smoothsEdges ? RenderTarget::Use::Scene : RenderTarget::Use::RoughScene;
}

void Renderer::DrawCamera(Camera& camera, const RenderTarget& world, bool isFirst, bool isLast,
                          std::span<const Rect> hiddenAreas) {
    world.BindForDrawing();
    // The first camera's world can start from a kept picture of what stands still. One drawn into the window counts
    // towards it settling, and the next frame then goes to a target that can take the copy.
    const RenderTarget::Use use = world.IsWindow() ? SceneUse() : world.GetUse();
    std::optional<DrawList::Keeping> keeping;
    if (isFirst && StillWorld::CanKeep(use)) {
        Fingerprint scene;
        scene.Add(ScenePainter::SceneOf(camera));
        scene.AddBits(world.Size());
        scene.Add(static_cast<std::uint64_t>(use));
        keeping.emplace(*stillWorld, scene.Value(), !world.IsWindow());
    }
    drawList->Gather(camera, hiddenAreas, keeping);
    const bool isKept = keeping && drawList->StillPlan() != StillWorld::Plan::None;
    startedFromKeptPicture = startedFromKeptPicture || (isKept && drawList->StillPlan() == StillWorld::Plan::Reuse);
    painter->Paint(camera, *drawList, world, isKept ? stillWorld.get() : nullptr);
    CanvasRenderer::DrawFor(camera);

    if (CameraEffect* effect = EffectOf(camera)) {
        const RenderTarget::Temporary source = RenderTarget::Borrow(world.Size());
        world.CopyTo(source.get());
        effect->OnRenderImage(*source, isLast ? *picture : world);
    } else if (isLast && &world != picture) {
        world.CopyTo(picture);
    }
}

void Renderer::SetSmoothsEdges(bool smooths) {
    if (std::exchange(smoothsEdges, smooths) != smooths) {
        scene.reset();
    }
}

void Renderer::SetWeighsKeptPicture(bool weighs) {
    stillWorld->SetWeighsCopies(weighs);
}

int Renderer::KeptPicturesLetGo() const {
    return static_cast<int>(stillWorld->TimesLetGo());
}

void Renderer::Finish() const {
    glFinish();
}

void Renderer::Present() {
    if (picture && !picture->IsWindow()) {
        picture->CopyTo(nullptr);
    }
    window.SwapBuffers();
}

std::vector<std::uint8_t> Renderer::ReadPixels() const {
    if (!picture) {
        throw InvalidOperation("Nothing has been drawn yet.");
    }
    const Vec2i size = picture->Size();
    const std::ptrdiff_t pitch = size.x * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch * size.y));
    picture->BindForDrawing();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (auto top = pixels.begin(), bottom = pixels.end() - pitch; top < bottom; top += pitch, bottom -= pitch) {
        std::swap_ranges(top, top + pitch, bottom);
    }
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        pixels[alpha] = 255;
    }
    return pixels;
}

void Renderer::SavePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    const Vec2i size = picture->Size();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

void Renderer::CountDrawCall(int triangleCount) {
    ++drawCalls;
    triangles += triangleCount;
}

} // namespace Engine
