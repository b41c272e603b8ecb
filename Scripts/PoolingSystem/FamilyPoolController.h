#pragma once

#include "Scripts/PoolingSystem/BasePoolController.h"
#include "Scripts/PoolingSystem/MappedPool.h"

#include <vector>

namespace PoolingSystem {

/// A pool asset with one keyed pool for each family of ships or weapons. A key's enum picks the family.
class FamilyPoolController : public BasePoolController {
public:
    template <class T>
    Engine::Ref<T> GetFromPool(Engine::EnumKey key) {
        return GetItem(key).As<T>();
    }

    void ReturnToPool(PoolableObject& item, Engine::EnumKey key);

    /// Unset when the key has none.
    Engine::Template<PoolableObject> GetPrefab(Engine::EnumKey key) const;

protected:
    /// The subclass's own members.
    std::vector<MappedPoolBase*> _pools;

private:
    void InitPools(Engine::Transform& root, Engine::Container* diContainer) override;
    void ClearPools() override;
    Engine::Ref<PoolableObject> GetItem(Engine::EnumKey key);
};

} // namespace PoolingSystem
