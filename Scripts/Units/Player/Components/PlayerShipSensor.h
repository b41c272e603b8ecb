/*
 * Declares a component that keeps two unit lists between frames, one of marked units and one of
 * the latest query, so that markers change only when a unit enters or leaves.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Units/Data/UnitsRegistry.h"

namespace Corvane::Holding {
class Hold;
}

namespace Corvane::Markers {
class MarkersController;
}

namespace Corvane::Units::Data {
class UnitModel;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Units::Player::Components {

/// The lookout: units near the player get a marker on the HUD.
class PlayerShipSensor final : public Engine::Component {
public:
    // Must come before Init, which gets the game screen through the screen manager.
    void Construct(const Data::UnitsRegistry& unitsRegistry, UISystem::Screens::ScreenManager& screenManager) {
        _unitsRegistry = &unitsRegistry;
        _screenManager = &screenManager;
    }
    void Init(const Data::UnitModel& model, Interfaces::IDamageable& entity, Holding::Hold& hold);

private:
    void Update() override;

    const Data::UnitsRegistry* _unitsRegistry = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    // Null until Init, which is how Update knows to wait.
    const Data::UnitModel* _model = nullptr;
    Engine::Ref<Interfaces::IDamageable> _entity;
    Engine::Ref<Markers::MarkersController> _markersController;
    Data::UnitsRegistry::UnitList _currentlyDetected;
    // Refilled by each Update; a member so that its storage is reused.
    Data::UnitsRegistry::UnitList _tempDetected;
};

} // namespace Corvane::Units::Player::Components
