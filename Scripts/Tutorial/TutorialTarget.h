/*
 * Declares a component that sets itself up in Start, so the registry must have been handed over
 * through Construct by then.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Rigidbody;
}

namespace Corvane::Ship {
class ShipController;
}

namespace Corvane::Units {
class ShipUnitEntity;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace Corvane {

/// The hulk on which a new captain learns to shoot.
class TutorialTarget final : public Engine::Component {
public:
    Engine::Ref<Engine::Rigidbody> root;
    Engine::Ref<Units::ShipUnitEntity> unitEntity;
    Engine::Ref<Ship::ShipController> shipInstance;
    float health = 125.0f;

    // Raised after the unit has left the registry, and before the delay that ends with the object
    // switched off.
    Engine::Event<> OnDeath;

    void Construct(Units::Data::UnitsRegistry& unitsRegistry) { _unitsRegistry = &unitsRegistry; }

private:
    void Start() override { Init(); }

    void Init();
    void HandleDeath();

    Units::Data::UnitsRegistry* _unitsRegistry = nullptr;
    Engine::Tween _delayedDeactivateTween;
};

} // namespace Corvane
