/*
 * Keeps one stack of items made from a single template: Init fills it under a container named
 * after the template's class, GetItem takes from it and ReturnItem puts items back.
 */
#include "Scripts/PoolingSystem/Pool.h"

#include <fmt/format.h>

namespace PoolingSystem {

using namespace Engine;

void Pool::Init(Transform& globalContainer) {
    const std::string name = fmt::format("{}_Pool", prefab.Prototype().ConcreteType()->ShortName());
    _container = GameObject::Create(name, globalContainer).GetTransform();
    for (int number = 0; number < poolSize; ++number) {
        _pool.Make(prefab, _container, number);
    }
}

void Pool::Clear() {
    _pool = {};
    _container = nullptr;
    _diContainer = nullptr;
}

Ref<PoolableObject> Pool::GetItem() {
    return _pool.Take(prefab, _container, _diContainer);
}

void Pool::ReturnItem(PoolableObject& item) {
    item.OnDespawn();
    // After Clear there is no container, so a late item gets its hook but is not kept.
    if (_container) {
        _pool.Push(item);
    }
}

} // namespace PoolingSystem
