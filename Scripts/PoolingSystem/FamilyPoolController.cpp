/*
 * Passes requests on to the family pools in their listed order. A return is offered to all of
 * them, and a pool whose enum type differs from the key's ignores it; lookups stop at the first
 * pool that has an answer.
 */
#include "Scripts/PoolingSystem/FamilyPoolController.h"

namespace PoolingSystem {

using namespace Engine;

void FamilyPoolController::ReturnToPool(PoolableObject& item, EnumKey key) {
    for (MappedPoolBase* pool : _pools) {
        pool->ReturnItem(key, item);
    }
}

Template<PoolableObject> FamilyPoolController::GetPrefab(EnumKey key) const {
    for (const MappedPoolBase* pool : _pools) {
        if (Template<PoolableObject> prefab = pool->GetPrefab(key)) {
            return prefab;
        }
    }
    return {};
}

void FamilyPoolController::InitPools(Transform& root, Container* diContainer) {
    for (MappedPoolBase* pool : _pools) {
        // Needed at every fill, because Clear makes the pool forget its container.
        pool->SetContainer(diContainer);
        pool->Init(root);
    }
}

void FamilyPoolController::ClearPools() {
    for (MappedPoolBase* pool : _pools) {
        pool->Clear();
    }
}

Ref<PoolableObject> FamilyPoolController::GetItem(EnumKey key) {
    for (MappedPoolBase* pool : _pools) {
        if (const Ref<PoolableObject> item = pool->GetItem(key)) {
            return item;
        }
    }
    return nullptr;
}

} // namespace PoolingSystem
