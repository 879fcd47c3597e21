/*
 * Switches a rocket's cargo between its open preview and its full, covered form, and textures the
 * preview by its content. Setup should name the content before a bought preview is shown, since
 * the texture is looked up by it.
 */
#include "missions/rockets/PayloadPart.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gamedata/databases/HangarDatabases.h"

ENGINE_REGISTER(PayloadPart);

namespace {
constexpr float TopPivotDrop = 7;
}

void PayloadPart::Describe(Engine::Fields& fields) {
    fields("fullPayload", fullPayload);
    fields("previewPayload", previewPayload);
    fields.Optional("modelHasCover", modelHasCover);
}

void PayloadPart::OnCreate() {
    bounds = GetInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive)->WorldBounds();
    fullPayload->SetActive(false);
    previewPayload->SetActive(false);
}

void PayloadPart::SetPreviewActive(bool coverPayload, bool bought) {
    fullPayload->SetActive(coverPayload);
    // Covering a model that has a cover shows both objects; covering one without shows only the
    // full payload. Uncovered, only the preview shows.
    previewPayload->SetActive(modelHasCover || !coverPayload);

    const auto& textures = PayloadTextureDatabase::Instance();
    for (const auto& renderer : previewPayload->GetAllInChildren<Engine::MeshRenderer>()) {
        Engine::Material* material = renderer->SharedMaterial();
        if (material && material->Name().find(PayloadMaterialName) != std::string_view::npos) {
            // This writes to the shared material, so other renderers using it change as well; the
            // first match is enough.
            material->texture = bought ? textures.GetByResource(payloadContent) : textures.UnderConstructionTexture();
            return;
        }
    }
}

Engine::Ref<Engine::ParticleSystem> PayloadPart::FuelParticles() const {
    return GetInChildren<Engine::ParticleSystem>();
}

Engine::SceneObject& PayloadPart::TopPivot() {
    if (!uiTopPivot) {
        uiTopPivot = Engine::SceneObject::Create("UI_Top_Pivot", &Object());
    }
    const Engine::Vec3 position = Object().Position();
    // The height comes from the saved bounds: a top at 30 puts the pivot at 23.
    uiTopPivot->SetPosition({position.x, bounds.max.y - TopPivotDrop, position.z});
    return *uiTopPivot;
}
