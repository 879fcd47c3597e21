#include "engine/render/MeshRenderer.h"
#include "engine/system/Device.h"
#include "engine/ui/Image.h"

namespace {

/// Scrolls the texture of the renderer on its object sideways.
class AnimUVOffset final : public Engine::Component {
    void Describe(Engine::Fields& fields) override { fields.Optional("scrollSpeed", scrollSpeed); }

    void Tick() override {
        Get<Engine::MeshRenderer>()->OwnMaterial().textureOffset = {
            static_cast<float>(Engine::Time::Now()) * scrollSpeed, 0};
    }

    /// In texture widths a second.
    float scrollSpeed = 0.2f;
};

/// Keeps the texels of a texture that covers the screen square, whatever the screen's shape.
void FitToScreen(Engine::Material& material) {
    const Engine::Vec2 screen(Engine::Screen::Size());
    material.textureScale.y = material.textureScale.x * screen.y / screen.x;
}

/// Changes the shared material, so every user of it sees the change.
class ScrollingTextureShaderAspectFixerRenderer final : public Engine::Component {
    void OnActivate() override {
        if (Engine::Material* material = Get<Engine::MeshRenderer>()->SharedMaterial()) {
            FitToScreen(*material);
        }
    }
};

/// Gives the image on its object a fitted copy of its material.
class ScrollingTextureShaderAspectFixerUI final : public Engine::Component {
    void OnActivate() override {
        const auto image = Get<Engine::Image>();
        if (!material && image->GetMaterial()) {
            image->SetMaterial(&material.emplace(*image->GetMaterial()));
        }
        if (material) {
            FitToScreen(*material);
        }
    }

    std::optional<Engine::Material> material;
};

} // namespace

ENGINE_REGISTER(AnimUVOffset);
ENGINE_REGISTER(ScrollingTextureShaderAspectFixerRenderer);
ENGINE_REGISTER(ScrollingTextureShaderAspectFixerUI);
