#pragma once

#include "Scripts/PoolingSystem/BasePoolController.h"
#include "Scripts/PoolingSystem/Pool.h"

#include <vector>

namespace PoolingSystem {

/// A pool asset whose items are asked for by their exact class.
class PoolController final : public BasePoolController {
public:
    std::vector<Pool> pools;

    /// Empty when no pool holds that class.
    template <class T>
    Engine::Ref<T> GetFromPool() {
        Pool* const pool = FindPool(Engine::TypeKeyOf<T>);
        return pool != nullptr ? pool->GetItem().template As<T>() : nullptr;
    }

    /// Ignored when no pool holds a T.
    template <class T>
    void ReturnToPool(T& item) {
        if (Pool* const pool = FindPool(Engine::TypeKeyOf<T>)) {
            pool->ReturnItem(item);
        }
    }

private:
    void InitPools(Engine::Transform& root, Engine::Container* diContainer) override;
    void ClearPools() override;
    Pool* FindPool(Engine::TypeKey type);
};

} // namespace PoolingSystem
