#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

/// Where something that floats over the game can stand without lying over another thing that takes a tap.
namespace ClearSpot {

/// The screen areas of the things that take a tap in this frame, but for those that `isIgnored` accepts or lie inside
/// them. One survey of the screen a frame serves every call of this and of `ButtonAreas`.
std::vector<Engine::Rect> TappableAreas(const std::function<bool(const Engine::SceneObject&)>& isIgnored);
/// The screen areas of the interface's buttons, greyed ones included, as the screen shows them now, and only those
/// inside `within` when it is given; the actors of the world that take a tap are not among them. The screen is looked
/// at once a frame, however many ask.
std::vector<Engine::Rect> ButtonAreas(const Engine::SceneObject* within = nullptr);

/// The x nearest to the box's own at which, moved sideways, it overlaps none of the areas and stays between `left` and
/// `right`; none when there is no such room.
std::optional<float> NearestClearX(const Engine::Rect& box, std::span<const Engine::Rect> areas, float left,
                                   float right);
/// The same, for the y nearest to the box's own at which, moved up or down, it stays between `bottom` and `top`.
std::optional<float> NearestClearY(const Engine::Rect& box, std::span<const Engine::Rect> areas, float bottom,
                                   float top);
/// Where no y is clear: the y between `bottom` and `top` at which the box lies over the least of the areas, the
/// nearest to its own of those.
float LeastCoveringY(const Engine::Rect& box, std::span<const Engine::Rect> areas, float bottom, float top);

} // namespace ClearSpot
