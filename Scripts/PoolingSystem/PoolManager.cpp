/*
 * Fills and clears the scene's pool assets; null entries are struck out first, because both loops
 * call through every pointer without checking it.
 */
#include "Scripts/PoolingSystem/PoolManager.h"

#include "Scripts/PoolingSystem/BasePoolController.h"

namespace PoolingSystem {

using namespace Engine;

void PoolManager::Awake() {
    std::erase(controllers, nullptr);
    for (BasePoolController* controller : controllers) {
        controller->SetContainer(*_diContainer);
        controller->Init();
    }
}

void PoolManager::OnDestroy() {
    for (BasePoolController* controller : controllers) {
        controller->Clear();
    }
}

} // namespace PoolingSystem
