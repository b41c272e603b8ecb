#include "Scripts/Units/Player/Components/HeldBowRelease.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Strategies/Input/IInputStrategy.h"

namespace Corvane::Units::Player::Components {

using namespace Engine;

namespace {

Vector3 Heading(const Rigidbody& body) {
    return (body.Rotation() * Vector3::Forward).Horizontal().Normalized();
}

} // namespace

void HeldBowRelease::Tick(Rigidbody& body, Ship::Components::ShipMovementComponent& movement,
                          const Strategies::Input::IInputStrategy* input) {
    const Vector3 heading = Heading(body);
    const bool asksAft = input != nullptr && input->HasInput() && !body.IsKinematic() &&
                         Vector3::Dot(input->InputDirection().Horizontal(), heading) < 0.0f;
    const double sinceLand = Time::PreciseGameTime() - _lastLandContact;
    if (IsBacking()) {
        _backingSeconds -= Time::FixedDeltaTime;
        // The way out of a notch is as long as the notch, which no contact tells: the ship backs a fixed way.
        const bool isOut = Vector3::Distance(body.Position(), _heldAt) >= BackingDistance;
        if (!asksAft || !IsBacking() || isOut) {
            StopBacking(movement);
            return;
        }
        // Straight out the way it came: a ship that turned while backing would only wedge itself anew.
        movement.SetForcedDirection(_backingHeading);
        if (-Vector3::Dot(body.LinearVelocity(), heading) < BackingSpeed) {
            body.AddForce(-heading * BackingPull, ForceMode::Acceleration);
        }
        return;
    }
    const bool isHeld =
        asksAft && sinceLand <= TouchSeconds && Vector3::Distance(body.Position(), _heldAt) < HeldDistance;
    if (!isHeld) {
        Restart(body);
        return;
    }
    _heldSeconds += Time::FixedDeltaTime;
    if (_heldSeconds >= HeldSeconds) {
        _backingSeconds = BackingSeconds;
        _backingHeading = heading;
        _speedMultiplier = movement.speedMultiplier;
        movement.speedMultiplier = 0.0f;
    }
}

void HeldBowRelease::NoteContact(const Collider& other) {
    // Land is what has no body of its own; other ships give way, or can be sunk.
    if (!other.isTrigger && !other.AttachedRigidbody()) {
        _lastLandContact = Time::PreciseGameTime();
    }
}

void HeldBowRelease::Restart(const Rigidbody& body) {
    _heldAt = body.Position();
    _heldSeconds = 0.0f;
}

void HeldBowRelease::StopBacking(Ship::Components::ShipMovementComponent& movement) {
    _backingSeconds = 0.0f;
    movement.speedMultiplier = _speedMultiplier;
    movement.SetForcedDirection(std::nullopt);
    _heldSeconds = 0.0f;
}

} // namespace Corvane::Units::Player::Components
