#pragma once

#include "engine/scene/SceneObject.h"

/// What a player could read and tap now, for tools and tests, and for what must keep clear of the things to tap.
namespace Engine::ScreenSurvey {

struct Item {
    Ref<SceneObject> object;
    /// A label's text without its tags; for a tappable thing, that of the first visible label in it.
    std::string text;
    /// The part that shows, in screen pixels with y up.
    Rect area;
    bool isTappable = false;
    bool isEnabled = true;
    /// Whether a touch in its middle would end on something that is drawn over it, such as a popup's shade.
    bool isCovered = false;
};

/// Every visible label and tappable thing, 3D objects included, from the bottom to the top. What is drawn inside
/// `seeThrough` covers nothing.
std::vector<Item> Items(const SceneObject* seeThrough = nullptr);
/// The tappable items of `Items`, in the same order, without their text and never covered: for what keeps clear of
/// them, at a fraction of the cost.
std::vector<Item> Tappables();
/// The enabled tappable items of `Tappables` that nothing drawn over them covers, but what lies inside `seeThrough`:
/// what a player could tap now, for what must keep clear of it, without the cost of the labels.
std::vector<Item> Uncovered(const SceneObject* seeThrough);
/// Where any object shows: by its rectangle, its collider or its position. Nothing when it is inactive, faded out,
/// clipped or off the screen.
std::optional<Rect> VisibleArea(const SceneObject& object);

} // namespace Engine::ScreenSurvey
