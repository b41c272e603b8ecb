#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace PoolingSystem {

class BasePoolController;

/// Fills the pool assets that its scene uses when the scene opens, and clears them when it ends.
class PoolManager final : public Engine::Component {
public:
    std::vector<BasePoolController*> controllers;

    void Construct(Engine::Container& diContainer) { _diContainer = &diContainer; }

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Container* _diContainer = nullptr;
};

} // namespace PoolingSystem
