#pragma once

namespace Engine {
class SceneObject;
}

namespace CombinedMeshUtils {

/// Frees the meshes that Engine::MergeStaticMeshes() made below an object. The merged renderers draw themselves again.
void UnloadCombinedMeshes(Engine::SceneObject& root);

} // namespace CombinedMeshUtils
