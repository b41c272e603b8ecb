#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/PoolingSystem/PoolableObject.h"

#include <vector>

namespace PoolingSystem {

/// The resting items of one template: what both kinds of pool are made of.
class PoolStack {
public:
    /// Makes one more item, to rest under the container.
    void Make(const Engine::Template<PoolableObject>& prefab, Engine::Ref<Engine::Transform> container, int number);

    /// Spawns the top item that still exists, making one if there is none and a template to make it from.
    Engine::Ref<PoolableObject> Take(const Engine::Template<PoolableObject>& prefab,
                                     Engine::Ref<Engine::Transform> container, Engine::Container* diContainer);

    void Push(Engine::Ref<PoolableObject> item) { _items.push_back(item); }

private:
    std::vector<Engine::Ref<PoolableObject>> _items;
};

} // namespace PoolingSystem
