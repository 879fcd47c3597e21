#include "foundation/pools/ObjectPool.h"

ENGINE_REGISTER(BasicPoolableObject);

void PoolableObject::Despawn() {
    if (!pool) {
        throw Engine::InvalidOperation(Object().Path() + " did not come from a pool.");
    }
    if (*pool) {
        (*pool)->RestoreElement(this);
    }
}

ObjectPool::ObjectPool(Engine::Prototype<PoolableObject> newTemplate, int preloadSize, Engine::SceneObject& newHolder)
    : objectTemplate(newTemplate), holder(newHolder) {
    for (int count = 0; count < preloadSize; ++count) {
        idle.emplace_back(CreateNew());
    }
}

void ObjectPool::RestoreElement(Engine::Ref<PoolableObject> element) {
    if (!element || !holder) {
        return;
    }
    element->OnDespawn();
    idle.push_back(element);
    Engine::SceneObject& object = element->Object();
    object.SetParent(holder, Engine::Keep::Local);
    object.SetLocalPosition(Engine::Vec3(0));
    object.SetActive(false);
}

PoolableObject& ObjectPool::CreateNew() {
    PoolableObject& element = *objectTemplate.Instantiate(holder);
    element.pool = this;
    element.OnCreateInPool(*this);
    return element;
}

PoolableObject& ObjectPool::Spawn() {
    while (!idle.empty() && (!idle.back() || idle.back()->Object().IsDoomed())) {
        idle.pop_back();
    }
    if (idle.empty()) {
        idle.emplace_back(CreateNew());
    }
    PoolableObject& element = *idle.back();
    idle.pop_back();
    element.OnSpawn();
    return element;
}
