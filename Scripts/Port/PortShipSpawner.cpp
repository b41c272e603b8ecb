/*
 * Takes ships from the pool, slides them in and out along the origin's forward axis, and returns
 * them. Both ways of spawning first finish any running transition, whose completion callbacks
 * release the old ship and settle the new one. Take then overwrites the current selector, type and
 * ship, so the outgoing ship has to be dealt with before it.
 */
#include "Scripts/Port/PortShipSpawner.h"

#include "Engine/Tween/Tweens.h"
#include "Scripts/Attachments/AttachmentsController.h"
#include "Scripts/Components/BuoyancyComponent.h"
#include "Scripts/EnvironmentVisual/ShipCameraFramer.h"
#include "Scripts/PoolingSystem/ShipsPool.h"
#include "Scripts/Port/ShipPortVisualHolder.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/ShipModel.h"

namespace Corvane::Port {

using namespace Engine;

namespace {

constexpr float SlideDistance = 45.0f;
// Also the new ship's delay: it starts as the old one finishes, so a change takes half a second.
constexpr float SlideSeconds = 0.25f;
constexpr float WaveFadeSeconds = 2.0f;

} // namespace

void PortShipSpawner::SpawnInstant(const ShipModel* model) {
    FinishTransition();
    if (const Ref<ShipSelector> shown = std::exchange(_currentSelector, nullptr)) {
        Release(*shown, _currentShipType);
        _currentShip = nullptr;
    }
    if (model != nullptr) {
        Take(*model, true, _origin->Position());
        _camera->SetBoundsPosInstant(_currentSelector->portVisualHolder->bounds);
    }
}

void PortShipSpawner::SpawnTransition(const ShipModel& model, bool isAvailable, int shipDir,
                                      const Callback<>& onArrived) {
    FinishTransition();
    // A direction of 0 counts as +1. With -1 the distance is -45, so the old ship leaves astern
    // and the new one comes from ahead.
    const float distance = SlideDistance * static_cast<float>(shipDir != 0 ? shipDir : 1);
    if (_currentSelector) {
        // Must precede Take, because it reads the outgoing ship and its type from the members that
        // Take replaces.
        SlideOut(distance);
    }
    Take(model, isAvailable, _origin->Position() - _origin->Forward() * distance);
    _camera->SetBoundsTwean(_currentSelector->portVisualHolder->bounds);

    Tweens::Move(_currentSelector->GetTransform(), _origin->Position(), SlideSeconds)
        .SetDelay(SlideSeconds)
        .SetEase(Ease::OutSine)
        .SetTarget(this)
        .OnComplete({this, [this, onArrived] {
                         // Sets the exact berth and heading before physics takes over the hull.
                         _currentSelector->GetTransform().SetPositionAndRotation(_origin->Position(),
                                                                                 _origin->Rotation());
                         _currentSelector->EnablePhysics();
                         onArrived();
                     }});
}

void PortShipSpawner::FinishTransition() {
    // Both slides have this object as their target, so one call ends them both, including one
    // still in its delay.
    Tweens::Complete(this);
}

void PortShipSpawner::Take(const ShipModel& model, bool isAvailable, Vector3 position) {
    _currentShipType = model.GetShipType();
    _currentSelector = _pool->GetFromPool<ShipSelector>(_currentShipType);
    _currentSelector->ResetPhysics(position, _origin->Rotation());
    _currentShip = _currentSelector->GetPortVariant(isAvailable);
    if (const auto buoyancy = _currentSelector->GetComponentInChildren<Components::BuoyancyComponent>()) {
        buoyancy->TweenWaveAmplitudeIn(WaveFadeSeconds);
    }
}

void PortShipSpawner::SlideOut(float distance) {
    Transform& hull = _currentSelector->GetTransform();
    _currentSelector->ResetPhysics(hull.Position(), hull.Rotation());
    // The callback keeps its own copies of the ship and type, since the members describe the new
    // ship by the time it runs.
    Tweens::Move(hull, hull.Position() + hull.Forward() * distance, SlideSeconds)
        .SetEase(Ease::InSine)
        .SetTarget(this)
        .OnComplete({this, [this, outgoing = _currentSelector, type = _currentShipType] { Release(*outgoing, type); }});
}

void PortShipSpawner::Release(ShipSelector& selector, EnumKey shipType) {
    // Attachments come off first, so that the ship does not carry them back into the pool. The
    // type must be the one it was taken with.
    selector.portVariant->DetachAll();
    _pool->ReturnToPool(selector, shipType);
}

} // namespace Corvane::Port
