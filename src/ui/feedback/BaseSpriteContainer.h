#pragma once

#include "foundation/pools/ObjectPool.h"

/// A pooled icon that a screen borrows and puts in a slot of its own. Its template's rectangle must be `fill`.
class BaseSpriteContainer : public PoolableObject {
public:
    /// Moves the icon into a slot and makes it fill that.
    virtual void SetParent(Engine::SceneObject& parent);
    virtual void AdjustSize();
    /// Whether the other shows the same picture; false for null.
    virtual bool Equals(const BaseSpriteContainer* other) const = 0;

protected:
    void OnSpawn() override { SetActive(true); }
    void OnDespawn() override {}
};

/// All that the screens need of such an icon.
using ISpriteContainer = BaseSpriteContainer;
