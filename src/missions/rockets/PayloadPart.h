#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "gamedata/ids/ArtifactResource.h"

namespace Engine {
class ParticleSystem;
}

/// The cargo at a rocket's tip. It stands open as a preview, marked as under construction until it is bought, and is
/// covered for the launch.
class PayloadPart final : public Engine::Component {
public:
    static constexpr std::string_view PayloadMaterialName = "Mat_Payload";

    void Setup(ArtifactResource content) { payloadContent = content; }
    void SetPreviewActive(bool coverPayload, bool bought);

    /// The point that screens anchor to; each call brings it up to date.
    Engine::SceneObject& TopPivot();
    Engine::Ref<Engine::ParticleSystem> FuelParticles() const;
    /// In the world, as they were when the payload was made.
    const Engine::Bounds& Bounds() const { return bounds; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::SceneObject> fullPayload;
    Engine::Ref<Engine::SceneObject> previewPayload;
    /// The full payload is only a cover, so the preview stays under it.
    bool modelHasCover = false;

    ArtifactResource payloadContent{};
    Engine::Bounds bounds;
    Engine::Ref<Engine::SceneObject> uiTopPivot;
};
