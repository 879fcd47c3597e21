/*
 * Picks a tile by material settings alone: the texture scale shrinks the view to one tile and the
 * offset moves it. OnCreate() finds the renderer that SetTexture() and SetRandomTexture() rely on.
 */
#include "ui/effects/TiledTextureHandler.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER(TiledTextureHandler);

void TiledTextureHandler::Describe(Engine::Fields& fields) {
    fields("tilesInTexture", tilesInTexture);
    fields.Optional("randomTexture", randomTexture);
}

void TiledTextureHandler::OnCreate() {
    targetRenderer = GetInChildren<Engine::MeshRenderer>();
    if (!targetRenderer) {
        return;
    }
    // A grid of 4 by 2 gives a scale of (0.25, 0.5).
    targetRenderer->OwnMaterial().textureScale = TileScale();
    if (randomTexture) {
        SetRandomTexture();
    }
}

void TiledTextureHandler::SetTexture(Engine::Vec2i coords) {
    currentTextureOffset = coords;
    // In that grid, tile (3, 1) gives the offset (0.75, 0.5).
    targetRenderer->OwnMaterial().textureOffset = TileScale() * Engine::Vec2(coords);
}

Engine::Vec2i TiledTextureHandler::SetRandomTexture() {
    SetTexture({Engine::Random::Range(0, tilesInTexture.x), Engine::Random::Range(0, tilesInTexture.y)});
    return currentTextureOffset;
}
