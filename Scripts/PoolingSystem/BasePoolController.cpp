/*
 * Fills and empties a subclass's pools and keeps the ready flag; SetContainer must precede each
 * Init, since Clear drops the container.
 */
#include "Scripts/PoolingSystem/BasePoolController.h"

#include "Engine/Scene/Transform.h"

namespace PoolingSystem {

using namespace Engine;

void BasePoolController::Init() {
    InitPools(GameObject::Create(name + "_Container").GetTransform(), _diContainer);
    _isReady = true;
}

void BasePoolController::Clear() {
    _isReady = false;
    _diContainer = nullptr;
    ClearPools();
}

} // namespace PoolingSystem
