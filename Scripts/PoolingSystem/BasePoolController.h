#pragma once

#include "Engine/Core/DataAsset.h"

namespace Engine {
class Container;
class Transform;
} // namespace Engine

namespace PoolingSystem {

/// A pool asset. It outlives scenes; each scene that lists it in its PoolManager fills it afresh.
class BasePoolController : public Engine::DataAsset {
public:
    /// The scene's container, from which items are injected again at every take.
    void SetContainer(Engine::Container& diContainer) { _diContainer = &diContainer; }

    void Init();
    void Clear();

    /// True between Init and Clear.
    bool IsReady() const { return _isReady; }

private:
    virtual void InitPools(Engine::Transform& root, Engine::Container* diContainer) = 0;
    virtual void ClearPools() = 0;

    Engine::Container* _diContainer = nullptr;
    bool _isReady = false;
};

} // namespace PoolingSystem
