#pragma once

#include "engine/render/Shader.h"
#include "engine/render/gpu/DrawList.h"
#include "engine/render/gpu/StreamBuffer.h"

#include <optional>

namespace Engine {

class RenderTarget;

/// Draws one camera's sky and batches into the bound target.
class ScenePainter {
public:
    ScenePainter();

    /// Where the list keeps the still part of the world in `still`, its picture is drawn anew as the list says, and
    /// the target starts from a copy of it.
    void Paint(const Camera& camera, const DrawList& list, const RenderTarget& target, StillWorld* still = nullptr);
    /// Of everything but the items that sets a camera's pixels: its view, its light, its fog and its sky.
    static std::uint64_t SceneOf(const Camera& camera);

private:
    /// The driver's settings for a batch, and the uniforms of its shader.
    struct BatchState {
        const Shader* shader;
        bool isBlended;
        bool isAdditive;
        bool isCulled;
        bool isMirrored;
        float unlit;
        Vec2 fogLine;
        Vec3 fogColor;
        Vec4 textureTransform;
    };

    void PaintOpaque(std::span<const DrawList::Batch> batches, const Camera& camera);
    void PaintHiddenAreas(std::span<const Rect> areas);
    void PaintSky(const Camera& camera);
    void PaintBatch(const DrawList::Batch& batch, const Camera& camera);

    Shader plainShader;
    Shader texturedShader;
    Shader skyShader;
    Shader hiddenShader;
    StreamBuffer instanceBuffer;
    /// Where this camera's instances start in it.
    std::size_t instancesStart = 0;
    int unflushedTriangles = 0;
    /// What the last batch of this picture set, and what each of the two shaders was last given.
    std::optional<BatchState> lastBatch;
    std::optional<BatchState> plainGiven;
    std::optional<BatchState> texturedGiven;
};

} // namespace Engine
