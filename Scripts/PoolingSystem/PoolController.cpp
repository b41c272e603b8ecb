/*
 * Passes the container and the root to each pool, container first, and finds a pool by exact class
 * in a linear scan where the first match wins.
 */
#include "Scripts/PoolingSystem/PoolController.h"

namespace PoolingSystem {

using namespace Engine;

void PoolController::InitPools(Transform& root, Container* diContainer) {
    for (Pool& pool : pools) {
        pool.SetContainer(diContainer);
        pool.Init(root);
    }
}

void PoolController::ClearPools() {
    for (Pool& pool : pools) {
        pool.Clear();
    }
}

Pool* PoolController::FindPool(TypeKey type) {
    for (Pool& pool : pools) {
        if (pool.CheckItemType(type)) {
            return &pool;
        }
    }
    return nullptr;
}

} // namespace PoolingSystem
