#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

/// Shows one tile of a texture that holds a grid of them.
class TiledTextureHandler final : public Engine::Component {
public:
    Engine::Vec2i CurrentTextureOffset() const { return currentTextureOffset; }
    void SetTexture(Engine::Vec2i coords);
    /// Returns the tile that it chose.
    Engine::Vec2i SetRandomTexture();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    Engine::Vec2 TileScale() const { return 1.0f / Engine::Vec2(glm::max(tilesInTexture, 1)); }

    Engine::Vec2i tilesInTexture{1};
    bool randomTexture = true;

    Engine::Ref<Engine::MeshRenderer> targetRenderer;
    Engine::Vec2i currentTextureOffset{0};
};
