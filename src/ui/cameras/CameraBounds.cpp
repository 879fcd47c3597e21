/*
 * Builds two camera areas from level markers, and tests or moves positions against them. A new
 * marker, a new outset or Setup rebuilds both areas together, while SetZ alone leaves them as they
 * were. The safe area is built first, because the clamp area is stretched to cover its height.
 */
#include "ui/cameras/CameraBounds.h"

ENGINE_REGISTER(CameraBoundsManager);

void CameraBounds::SetMinMax(Engine::Vec2 newMin, Engine::Vec2 newMax, float z) {
    min = {newMin, z};
    max = {newMax, z};
}

bool CameraBounds::Contains(Engine::Vec3 position) const {
    if (isCircle) {
        const Engine::Vec2 offset(position - Center());
        return glm::dot(offset, offset) <= Radius() * Radius();
    }
    return Engine::Rect{min, max}.Contains(position);
}

Engine::Vec3 CameraBounds::Clamp(Engine::Vec3 position) const {
    if (isCircle) {
        // Goes from the centre towards the position by at most the radius: a point inside is
        // reached, one outside ends on the rim.
        return Engine::MoveTowards(Center(), {position.x, position.y, Z()}, Radius());
    }
    // Both corners share one z, so this also sets the depth.
    return glm::max(min, glm::min(position, max));
}

std::string CameraBounds::ToString() const {
    return fmt::format("Min=({:.1f}, {:.1f}, {:.1f}), Max=({:.1f}, {:.1f}, {:.1f})", min.x, min.y, min.z, max.x, max.y,
                       max.z);
}

void CameraBoundsManager::Describe(Engine::Fields& fields) {
    fields.Optional("safeTop", safeTop);
    fields.Optional("safeBottom", safeBottom);
    fields.Optional("clampTop", clampTop);
    fields.Optional("clampBottom", clampBottom);
    fields.Optional("useCircularBounds", useCircularBounds);
}

void CameraBoundsManager::SetMarker(Engine::Ref<Engine::SceneObject>& slot, Engine::Ref<Engine::SceneObject> marker) {
    slot = marker;
    // RefreshBounds reads both safe markers, so it waits while they are still being set one by
    // one. Clearing a marker keeps the areas last built.
    if (marker && safeTop && safeBottom) {
        RefreshBounds();
    }
}

void CameraBoundsManager::Setup(float depth) {
    z = depth;
    RefreshBounds();
}

void CameraBoundsManager::RefreshBounds() {
    // The reach holds two heights that the area must at least cover; the infinities ask for none.
    // With markers at 0 and 10 and a top outset of -12, the top would be -2 and is raised to the
    // bottom's 0.
    const auto span = [this](CameraBounds& area, Engine::Vec3 bottom, Engine::Vec3 top, Engine::Vec2 reach) {
        const float low = std::min(bottom.y - bottomOutset, reach.x);
        const float high = std::max({top.y + topOutset, low, reach.y});
        area.SetMinMax({std::min(bottom.x, top.x), low}, {std::max(bottom.x, top.x), high}, z);
        area.SetIsCircle(useCircularBounds);
    };
    const float inf = std::numeric_limits<float>::infinity();
    span(safeArea, safeBottom->Position(), safeTop->Position(), {inf, -inf});
    // The finger may always pull the camera as far as it rests.
    span(clampArea, (clampBottom ? clampBottom : safeBottom)->Position(), (clampTop ? clampTop : safeTop)->Position(),
         {safeArea.Min().y, safeArea.Max().y});
}

void CameraBoundsManager::SetOutsets(float bottom, float top) {
    bottomOutset = bottom;
    topOutset = top;
    RefreshBounds();
}
