/*
 * Undoes mesh merging below an object and holds the two components that decide when to merge and
 * when to undo it. Both components call Engine::MergeStaticMeshes() to merge and
 * UnloadCombinedMeshes() to clear the results again, on the same object each time.
 */
#include "ui/effects/CombinedMeshUtils.h"

#include "engine/render/MeshRenderer.h"

// Walks the whole tree below root, depth first. The renderer of root itself is not looked at.
void CombinedMeshUtils::UnloadCombinedMeshes(Engine::SceneObject& root) {
    for (Engine::SceneObject& child : root.Children()) {
        if (const auto renderer = child.Get<Engine::MeshRenderer>()) {
            // The name prefix is the only mark of a merged mesh, so no mesh below may carry it for
            // another reason.
            if (const auto& mesh = renderer->SharedMesh(); mesh && mesh->Name().starts_with("Combined")) {
                renderer->SetMesh(nullptr);
            }
        }
        UnloadCombinedMeshes(child);
    }
}

namespace {

/// Merges the static meshes below its object, once or whenever it is shown, and frees them when it goes.
class DynamicBatcher final : public Engine::Component {
    void Describe(Engine::Fields& fields) override {
        fields.Optional("batchOnCreate", batchOnCreate);
        fields.Optional("batchOnEnable", batchOnEnable);
    }

    void OnCreate() override {
        if (batchOnCreate) {
            Engine::MergeStaticMeshes(Object());
        }
    }

    void OnActivate() override {
        if (batchOnEnable) {
            Engine::MergeStaticMeshes(Object());
        }
    }

    void OnDeactivate() override {
        // Meshes merged only in OnCreate() stay through hiding, because nothing would merge them
        // again on the next show.
        if (batchOnEnable) {
            CombinedMeshUtils::UnloadCombinedMeshes(Object());
        }
    }

    // Runs whatever the flags are; where nothing was merged it finds nothing to clear.
    void OnRemove() override { CombinedMeshUtils::UnloadCombinedMeshes(Object()); }

    bool batchOnCreate = true;
    bool batchOnEnable = false;
};

/// Keeps the launch desk's meshes merged while it is shown.
class LaunchDesk final : public Engine::Component {
    void Describe(Engine::Fields& fields) override { fields("baseDeskParent", baseDeskParent); }
    void OnActivate() override { Engine::MergeStaticMeshes(*baseDeskParent); }
    void OnDeactivate() override { CombinedMeshUtils::UnloadCombinedMeshes(*baseDeskParent); }

    Engine::Ref<Engine::SceneObject> baseDeskParent;
};

} // namespace

ENGINE_REGISTER(DynamicBatcher);
ENGINE_REGISTER(LaunchDesk);
