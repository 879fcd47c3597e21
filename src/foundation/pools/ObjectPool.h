#pragma once

#include "engine/scene/Template.h"

class ObjectPool;

/// A component on the root of something that is recycled instead of destroyed.
class PoolableObject : public Engine::Component {
public:
    /// Goes back to the pool that made it. Call it once for each time it was handed out.
    void Despawn();

protected:
    /// The pool has just made this element.
    virtual void OnCreateInPool(ObjectPool&) {}
    /// It is being handed out, still inactive if it was used before.
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;

private:
    friend class ObjectPool;

    /// Null once the pool is gone; absent if no pool made this.
    std::optional<Engine::Ref<ObjectPool>> pool;
};

/// For pooled things that need no preparing or tidying.
class BasicPoolableObject : public PoolableObject {
protected:
    void OnSpawn() override {}
    void OnDespawn() override {}
};

/// Keeps the idle copies of one template under a holder, and grows when it runs out. It keeps no record of what it has
/// handed out, and leaves placing and activating that to the taker.
class ObjectPool final : public Engine::Tracked {
public:
    ObjectPool(Engine::Prototype<PoolableObject> newTemplate, int preloadSize, Engine::SceneObject& newHolder);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// The element that came back last. Throws std::bad_cast if it is not a T.
    template <class T = PoolableObject>
    Engine::Ref<T> GetElement() {
        return dynamic_cast<T&>(Spawn());
    }

    void RestoreElement(Engine::Ref<PoolableObject> element);

private:
    PoolableObject& CreateNew();
    PoolableObject& Spawn();

    Engine::Prototype<PoolableObject> objectTemplate;
    Engine::Ref<Engine::SceneObject> holder;
    std::vector<Engine::Ref<PoolableObject>> idle;
};
