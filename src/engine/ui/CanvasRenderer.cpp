/*
 * Draws the widgets that WidgetList collects for one camera, or for the overlays when the camera
 * is null, through one shared batch. Graphics not yet drawn are first passed to Foresee, then
 * everything is drawn in list order and flushed.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetList.h"
#include "engine/ui/drawing/Painter.h"

#include <GLES3/gl3.h>

namespace Engine::CanvasRenderer {
namespace {

Batch& SharedBatch() {
    static std::optional<Batch> batch;
    if (!batch || !batch->IsUsable()) {
        batch.emplace();
    }
    return *batch;
}

void Draw(const Camera* camera) {
    static WidgetList widgets;
    widgets.Collect(camera);

    glEnable(GL_BLEND);
    // Colours are expected to be multiplied by their alpha already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    (camera ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);

    Batch& batch = SharedBatch();
    const auto draw = [&batch](Graphic& graphic, const WidgetState& state) {
        if (Painter painter(batch, graphic.Rectangle(), state); painter.IsVisible()) {
            Guard("drawing", [&] { graphic.Draw(painter); });
            return true;
        }
        return false;
    };
    batch.Foresee([&] {
        for (const auto& [widget, state] : widgets.Entries()) {
            if (widget->IsGraphic() && Graphic::Of(*widget).IsNew()) {
                draw(Graphic::Of(*widget), state);
            }
        }
    });
    for (const auto& [widget, state] : widgets.Entries()) {
        if (widget->IsGraphic() && draw(Graphic::Of(*widget), state)) {
            // Only a graphic with a visible painter loses its newness, so one that is hidden now
            // is still foreseen when it first shows.
            Graphic::Of(*widget).SetDrawn();
        }
    }
    batch.Flush();
    // Clearing the depth buffer obeys this mask too, so it must not stay off.
    glDepthMask(GL_TRUE);
}

} // namespace

void DrawFor(const Camera& camera) {
    Draw(&camera);
}

void DrawOverlays() {
    Draw(nullptr);
    // One a frame has them all ready while the logos show.
    SharedBatch().PrepareCommonGlyph();
}

} // namespace Engine::CanvasRenderer
