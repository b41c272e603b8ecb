#pragma once

#include "Engine/Scene/Component.h"

namespace PoolingSystem {
class VFXPool;
}

namespace Corvane::Tutorial {

/// A mark on the water, which flashes the first time that something sails into its trigger.
class Buoy : public Engine::Component {
public:
    PoolingSystem::VFXPool* fxPool = nullptr;

protected:
    virtual void Trigger() { GetGameObject().SetActive(false); }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    bool _isTriggered = false;
};

} // namespace Corvane::Tutorial
