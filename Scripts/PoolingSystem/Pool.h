#pragma once

#include "Scripts/PoolingSystem/PoolStack.h"

namespace PoolingSystem {

/// The items of one template, found by their class. Between Init and Clear it grows whenever it runs dry.
class Pool {
public:
    Engine::Template<PoolableObject> prefab;
    int poolSize = 0; ///< How many are made ahead of time.

    Pool(Engine::Template<PoolableObject> itemTemplate, int size) : prefab(std::move(itemTemplate)), poolSize(size) {}

    void SetContainer(Engine::Container* diContainer) { _diContainer = diContainer; }
    void Init(Engine::Transform& globalContainer);

    /// Forgets the resting items; they go with their scene.
    void Clear();

    Engine::Ref<PoolableObject> GetItem();
    void ReturnItem(PoolableObject& item);

    /// A subclass does not match.
    bool CheckItemType(Engine::TypeKey type) const { return prefab && prefab.Prototype().ConcreteType() == type; }

private:
    PoolStack _pool;
    Engine::Ref<Engine::Transform> _container; ///< Empty unless the pool is in use.
    Engine::Container* _diContainer = nullptr;
};

} // namespace PoolingSystem
