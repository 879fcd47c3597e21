#pragma once

#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/SingletonComponent.h"

#include <map>

/// Owns the named pools, which last as long as the process. Idle elements wait below it, far out of sight.
class ObjectPoolManager final : public SingletonComponent<ObjectPoolManager> {
public:
    /// A pool that exists keeps the template and the size that it was made with.
    ObjectPool& GetOrCreatePool(const std::string& poolName, Engine::Prototype<PoolableObject> source, int capacity);
    /// Throws InvalidOperation for a name that is taken.
    ObjectPool& CreatePool(const std::string& poolName, Engine::Prototype<PoolableObject> source, int capacity);
    /// Throws std::out_of_range for an unknown name.
    ObjectPool& GetPool(const std::string& poolName) { return pools.at(poolName); }

private:
    void OnCreate() override;

    std::map<std::string, ObjectPool> pools;
};
