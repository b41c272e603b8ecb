#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
}

namespace PoolingSystem {
class WeaponsPool;
}

namespace Corvane::Weapon {
class Cannon;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane {

/// A turntable, far from everything else in the scene, that shows a real cannon to a camera of its own.
class CannonPreviewRenderer final : public Engine::Component {
public:
    PoolingSystem::WeaponsPool* weaponsPool = nullptr;
    Engine::Ref<Engine::Transform> rotateContainer;
    Engine::Ref<Engine::Transform> cannonSpawnPoint;
    float rotateSpeed = 35.0f; ///< Degrees per second.
    Engine::Ref<Engine::Camera> cannonCamera;

    void StartShowCannon(const Weapon::Data::CannonModel& model);
    void StopShowCannon();

private:
    Engine::Routine Turn();

    Engine::Ref<Weapon::Cannon> _cannonToShow;
    const Weapon::Data::CannonModel* _modelToShow = nullptr;
};

} // namespace Corvane
