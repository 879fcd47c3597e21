#include "engine/ui/Occluder.h"

#include "engine/scene/LiveList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/WidgetList.h"

namespace Engine {

ENGINE_REGISTER(Occluder);

namespace {

/// Whether a plane goes to the screen only moved and scaled along its axes, so that its bounds are its outline.
bool IsUpright(const Mat4& localToClip) {
    constexpr float Tolerance = 1e-5f;
    const float reach = std::abs(localToClip[0].x) + std::abs(localToClip[1].y);
    return std::abs(localToClip[0].y) <= Tolerance * reach && std::abs(localToClip[1].x) <= Tolerance * reach &&
           localToClip[0].w == 0 && localToClip[1].w == 0 && localToClip[3].w == 1;
}

} // namespace

const std::vector<Rect>& Occluder::HiddenAreas() {
    static std::vector<Rect> areas;
    areas.clear();
    bool isLaidOut = false;
    Live<Occluder>().ForEach([&isLaidOut](const Occluder& occluder) {
        // As the overlays will find it.
        if (!std::exchange(isLaidOut, true)) {
            Canvas::UpdateAll();
        }
        if (const Rect area = occluder.HiddenArea(); !area.IsEmpty()) {
            areas.push_back(area);
        }
    });
    return areas;
}

void Occluder::OnActivate() {
    Live<Occluder>().Add(*this);
}

void Occluder::OnDeactivate() {
    Live<Occluder>().Remove(*this);
}

Rect Occluder::HiddenArea() const {
    const auto image = Get<Image>();
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!IsActiveAndEnabled() || !image || !image->IsEnabled() || !canvas || canvas->Mode() != CanvasMode::Overlay ||
        !WidgetList::Shows(*canvas, nullptr)) {
        return {};
    }
    const WidgetState state = WidgetList::StateOf(Object(), ScreenSpace::OverlayToClip());
    const Mat4 localToClip = state.worldToClip * state.distortion * Object().WorldMatrix();
    const Rect middle = image->OpaqueMiddle();
    if (state.alpha < 1 || middle.IsEmpty() || !IsUpright(localToClip)) {
        return {};
    }
    const Rect covered = ScreenSpace::BoundsOf(middle, localToClip).Intersection(state.visibleArea);
    // Only the pixels that it covers whole, less one all round, where the sprite's filtering may reach its border.
    return {glm::ceil(covered.min) + 1.0f, glm::floor(covered.max) - 1.0f};
}

} // namespace Engine
