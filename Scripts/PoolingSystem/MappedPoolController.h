#pragma once

#include "Scripts/PoolingSystem/BasePoolController.h"
#include "Scripts/PoolingSystem/MappedPool.h"

namespace PoolingSystem {

/// A pool asset whose items are asked for by an enum key. It serves only classes that one of its templates has.
template <Engine::ScopedEnum Key>
class MappedPoolController : public BasePoolController {
public:
    MappedPool<Key> pool;

    template <class T>
    Engine::Ref<T> GetFromPool(Key key) {
        return pool.template CheckItemType<T>() ? pool.GetItem(key).template As<T>() : nullptr;
    }

    template <class T>
    void ReturnToPool(T& item, Key key) {
        if (pool.template CheckItemType<T>()) {
            pool.ReturnItem(key, item);
        }
    }

private:
    void InitPools(Engine::Transform& root, Engine::Container* diContainer) override {
        pool.SetContainer(diContainer);
        pool.Init(root);
    }

    void ClearPools() override { pool.Clear(); }
};

} // namespace PoolingSystem
