/*
 * Stacks resting items last in, first out, and makes a new one when the stack runs dry.
 */
#include "Scripts/PoolingSystem/PoolStack.h"

#include <fmt/format.h>

namespace PoolingSystem {

using namespace Engine;

void PoolStack::Make(const Template<PoolableObject>& prefab, Ref<Transform> container, int number) {
    PoolableObject& item = prefab.Instantiate(container);
    item.GetGameObject().SetName(fmt::format("{} {}", prefab.Name(), number));
    item.InitPoolable();
    // Parks the item under the parent that InitPoolable has just recorded, so that call must come
    // first.
    item.OnDespawn();
    Push(item);
}

Ref<PoolableObject> PoolStack::Take(const Template<PoolableObject>& prefab, Ref<Transform> container,
                                    Container* diContainer) {
    // Items can be destroyed while they rest, so dead references are dropped until a live one is
    // on top.
    while (!_items.empty() && !_items.back()) {
        _items.pop_back();
    }
    if (_items.empty()) {
        if (!prefab || !container) {
            return nullptr;
        }
        Make(prefab, container, 0);
    }

    const Ref<PoolableObject> item = _items.back();
    _items.pop_back();
    if (diContainer != nullptr) {
        diContainer->InjectGameObject(item->GetGameObject());
    }
    item->OnSpawn();
    return item;
}

} // namespace PoolingSystem
