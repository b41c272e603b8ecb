/*
 * Keeps a stack of resting items for each key, which Init fills ahead of time, GetItem draws on
 * and ReturnItem refills.
 */
#include "Scripts/PoolingSystem/MappedPool.h"

namespace PoolingSystem {

using namespace Engine;

void MappedPoolBase::Init(Transform& globalContainer) {
    if (_prefabs.IsEmpty()) {
        return;
    }
    _pools.Clear();
    _container = GameObject::Create("PoolableObject_MappedPool", globalContainer).GetTransform();
    for (const auto& [key, prefab] : _prefabs) {
        // An unset template makes nothing, so its key gets no stack here.
        for (int number = 0; prefab && number < poolSize; ++number) {
            StackFor(key)->Make(prefab, _container, number);
        }
    }
}

void MappedPoolBase::Clear() {
    _pools.Clear();
    _container = nullptr;
    _diContainer = nullptr;
}

Ref<PoolableObject> MappedPoolBase::GetItem(EnumKey key) {
    // This copy of the pointer keeps the stack alive while Take runs, even if an item's hook
    // clears the pool.
    const std::shared_ptr<PoolStack> stack = _pools.GetOr(key);
    return stack != nullptr ? stack->Take(GetPrefab(key), _container, _diContainer) : nullptr;
}

void MappedPoolBase::ReturnItem(EnumKey key, PoolableObject& item) {
    if (key.Type() == _keyType) {
        StackFor(key)->Push(item);
        item.OnDespawn();
    }
}

std::shared_ptr<PoolStack> MappedPoolBase::StackFor(EnumKey key) {
    // Held by reference, so that a new stack is stored in the map itself.
    std::shared_ptr<PoolStack>& stack = _pools[key];
    if (stack == nullptr) {
        stack = std::make_shared<PoolStack>();
    }
    return stack;
}

} // namespace PoolingSystem
