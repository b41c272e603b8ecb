#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Vector3.h"

class ShipCameraFramer;

namespace Engine {
class Transform;
}

namespace PoolingSystem {
class ShipsPool;
}

namespace Corvane::Attachments {
class AttachmentsController;
}

namespace Corvane::Ship::Components {
class ShipSelector;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Port {

/// Puts one ship at a time on show at the origin, and has the camera frame it.
class PortShipSpawner final : public Engine::Object {
public:
    using ShipModel = Ship::Data::ShipModel;
    using ShipSelector = Ship::Components::ShipSelector;

    PortShipSpawner(PoolingSystem::ShipsPool& pool, Engine::Ref<ShipCameraFramer> camera,
                    Engine::Ref<Engine::Transform> origin)
        : _pool(&pool), _camera(camera), _origin(origin) {}

    Engine::Ref<ShipSelector> CurrentSelector() const { return _currentSelector; }
    Engine::EnumKey CurrentShipType() const { return _currentShipType; }
    Engine::Ref<Attachments::AttachmentsController> CurrentShip() const { return _currentShip; }

    /// Always as an owned ship. Without a model it only clears the berth.
    void SpawnInstant(const ShipModel* model);
    /// With shipDir +1 the old ship leaves ahead and the new one comes from astern. It is the current one at once.
    void SpawnTransition(const ShipModel& model, bool isAvailable, int shipDir, const Engine::Callback<>& onArrived);
    /// Brings a transition that is under way to its end.
    void FinishTransition();

private:
    void Take(const ShipModel& model, bool isAvailable, Engine::Vector3 position);
    void SlideOut(float distance);
    void Release(ShipSelector& selector, Engine::EnumKey shipType);

    PoolingSystem::ShipsPool* _pool;
    Engine::Ref<ShipCameraFramer> _camera;
    Engine::Ref<Engine::Transform> _origin;
    Engine::Ref<ShipSelector> _currentSelector;
    Engine::EnumKey _currentShipType;
    Engine::Ref<Attachments::AttachmentsController> _currentShip;
};

} // namespace Corvane::Port
