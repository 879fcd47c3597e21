#pragma once

#include "engine/render/Shader.h"
#include "engine/render/gpu/DrawList.h"
#include "engine/render/gpu/StreamBuffer.h"

namespace Engine {

/// Draws one camera's sky and batches into the bound target.
class ScenePainter {
public:
    ScenePainter();

    void Paint(const Camera& camera, const DrawList& list);

private:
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
};

} // namespace Engine
