#include "foundation/pools/ObjectPoolManager.h"

ENGINE_REGISTER(ObjectPoolManager);

namespace {

constexpr Engine::Vec3 OutOfBoundsPosition{-999, 0, 0};

} // namespace

ObjectPool& ObjectPoolManager::GetOrCreatePool(const std::string& poolName, Engine::Prototype<PoolableObject> source,
                                               int capacity) {
    return pools.contains(poolName) ? GetPool(poolName) : CreatePool(poolName, source, capacity);
}

ObjectPool& ObjectPoolManager::CreatePool(const std::string& poolName, Engine::Prototype<PoolableObject> source,
                                          int capacity) {
    if (pools.contains(poolName)) {
        throw Engine::InvalidOperation("There is already a pool named " + poolName);
    }
    Engine::SceneObject& holder = *Engine::SceneObject::Create(poolName, &Object());
    return pools.try_emplace(poolName, source, capacity, holder).first->second;
}

void ObjectPoolManager::OnCreate() {
    SingletonComponent::OnCreate();
    Object().SetPosition(OutOfBoundsPosition);
}
