/*
 * Records an item's resting parent, switches the item on at spawn, and at despawn returns it there
 * and switches it off.
 */
#include "Scripts/PoolingSystem/PoolableObject.h"

#include "Engine/Scene/Transform.h"

namespace PoolingSystem {

using namespace Engine;

void PoolableObject::InitPoolable() {
    _parent = GetTransform().Parent();
}

void PoolableObject::OnSpawn() {
    GetGameObject().SetActive(true);
}

void PoolableObject::OnDespawn() {
    GetTransform().SetParent(_parent);
    GetGameObject().SetActive(false);
}

} // namespace PoolingSystem
