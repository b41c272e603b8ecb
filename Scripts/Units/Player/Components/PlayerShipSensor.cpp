/*
 * Compares the units in detection range with those already marked, every frame, and adds or
 * removes HUD markers for the difference. Init takes the markers controller from the game screen,
 * and until then Update does nothing.
 */
#include "Scripts/Units/Player/Components/PlayerShipSensor.h"

#include "Scripts/Holding/Hold.h"
#include "Scripts/Markers/MarkersController.h"
#include "Scripts/UI/Health/HealthBarsClearance.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitModel.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Units::Player::Components {

using namespace Engine;

namespace {

bool Holds(const Data::UnitsRegistry::UnitList& units, const Ref<UnitEntity>& unit) {
    return std::ranges::find(units, unit) != units.end();
}

} // namespace

void PlayerShipSensor::Init(const Data::UnitModel& model, Interfaces::IDamageable& entity, Holding::Hold& hold) {
    _model = &model;
    _entity = entity;
    const Ref<UI::Screens::GameScreen> screen = _screenManager->GetScreen<UI::Screens::GameScreen>();
    _markersController = screen->markersController;
    _markersController->Init(&model, entity.GetTransform(), hold);
    if (const auto bars = screen->worldComponents->GetComponent<UI::Health::HealthBarsClearance>()) {
        bars->SetPlayer(entity.GetTransform());
    }
}

void PlayerShipSensor::Update() {
    if (_model == nullptr || !_markersController) {
        return;
    }
    // Room for every unit there is, so that the first to come near in play finds it ready.
    if (const size_t units = _unitsRegistry->Units().capacity(); _tempDetected.capacity() < units) {
        _tempDetected.reserve(units);
        _currentlyDetected.reserve(units);
    }
    // Nothing here clears the buffer, so the query has to replace its contents; leftovers would
    // keep lost units marked.
    _unitsRegistry->GetUnitsInRadius(*_entity, _model->detectionRadius, _tempDetected);
    for (const Ref<UnitEntity>& unit : _tempDetected) {
        // The marker type is read only on entry, so a unit that changes to None while in range
        // keeps its marker until it leaves.
        if (unit->GetMarkerType() != Markers::MarkerType::None && !Holds(_currentlyDetected, unit)) {
            _currentlyDetected.push_back(unit);
            _markersController->AddMarker(unit);
        }
    }
    // If A and B were marked and the query now gives B and C, C was added above and A is dropped
    // here.
    std::erase_if(_currentlyDetected, [this](const Ref<UnitEntity>& unit) {
        const bool isLost = !Holds(_tempDetected, unit);
        if (isLost) {
            _markersController->RemoveMarker(unit);
        }
        return isLost;
    });
}

} // namespace Corvane::Units::Player::Components
