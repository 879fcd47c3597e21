#pragma once

#include "engine/scene/Scenes.h"

#include <algorithm>

namespace SceneExtensions {

/// The first T on the scene's active objects, depth first; null if there is none.
template <class T>
Engine::Ref<T> FindRootObjectOfType(const Engine::SceneObject& scene) {
    return scene.GetInChildren<T>();
}

} // namespace SceneExtensions

namespace SceneObjectExtensions {

/// Whether the object belongs to a template's sample rather than to a loaded scene.
inline bool IsTemplate(const Engine::SceneObject& object) {
    return std::ranges::none_of(Engine::Scenes::All(),
                                [&object](const auto& scene) { return object.IsInside(*scene); });
}

} // namespace SceneObjectExtensions

namespace TransformExtensions {

/// The first descendant of that name, depth first; never the parent itself.
inline Engine::Ref<Engine::SceneObject> FindChildRecursive(const std::string& name, Engine::SceneObject& parent) {
    return parent.Find("//" + name);
}

} // namespace TransformExtensions
