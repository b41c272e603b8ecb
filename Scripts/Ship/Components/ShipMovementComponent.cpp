/*
 * Turns steering input and wind into forces on the ship's root body, once per physics step.
 * Construct must supply the wind before Init, which reads its strength. Each step first takes off
 * sideways speed, then updates the sails and the smoothed wind power, and tells the input about
 * the heading before reading a direction from it. Rotation comes next, then either thrust or
 * drift, both scaled by that wind power.
 */
#include "Scripts/Ship/Components/ShipMovementComponent.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Ship/Components/SailsVisualizer.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Strategies/Input/ISpeedInputStrategy.h"

namespace Corvane::Ship::Components {

using namespace Engine;
using namespace Strategies::Input;

namespace {

constexpr float KeelRecoveryRate = 0.5f; ///< Per second.
constexpr float KeelMinSpeed = 2.0f;     ///< A slower ship can be pushed sideways.
constexpr float MovingSqrSpeed = 0.1f;
constexpr float HeadingDeadBand = 3.0f;  ///< Degrees.
constexpr float BrakingDivisor = 100.0f; ///< A turn at w degrees per second is braked w * w / this degrees early.
constexpr float SteeringGain = 100.0f;   ///< Torque for each degree per second that the turn rate is off.

} // namespace

void ShipMovementComponent::Init(const MovementContext& context, Ref<Rigidbody> rigidbody,
                                 std::shared_ptr<IInputStrategy> input) {
    _context = context;
    _rigidbody = rigidbody;
    _input = std::move(input);
    _isInitialized = true;

    rigidbody->mass = context.model->mass;
    rigidbody->maxAngularVelocity = std::numeric_limits<float>::max();
    // The speed at which damping cancels the thrust: a speed of 1000, a wind strength of 1, a mass
    // of 100 and a damping of 0.5 give 20. It is worked out once, so later changes to damping or
    // speedMultiplier do not show in it.
    _maxVelocity = context.speed * _wind->Strength() / (rigidbody->mass * rigidbody->linearDamping);
}

bool ShipMovementComponent::IsMove() const {
    return _rigidbody && _rigidbody->LinearVelocity().SqrMagnitude() > MovingSqrSpeed;
}

void ShipMovementComponent::FixedUpdate() {
    if (!_isInitialized) {
        return;
    }
    // Whoever lowers the factor gets a slip that fades by itself: from 0 it is back at 1 after two
    // seconds.
    sideVelocityRemovalFactor =
        Math::MoveTowards(sideVelocityRemovalFactor, 1.0f, KeelRecoveryRate * Time::FixedDeltaTime);
    const Vector3 forward = GetTransform().Forward().Horizontal().Normalized();
    RemoveSideVelocity(forward);

    const float toWind = Vector3::Dot(forward, _wind->Direction());
    if (_context.sails) {
        _context.sails->ApplyMovement(_input->HasInput(), toWind);
    }
    // Wind power starts at 0 and closes part of the gap each step, so thrust builds up gradually
    // and does not jump when the ship turns.
    _currentWindPower = Math::Lerp(_currentWindPower, _wind->GetWindSpeedModifier(forward, _context.upwindAngle),
                                   _context.model->windResponseSpeed * Time::FixedDeltaTime);
    _input->OnDirectionUpdated(forward, toWind);

    // A forced direction turns the ship even without input, while thrust below still depends on
    // the input.
    if (_forcedDirection) {
        ApplyRotation(*_forcedDirection);
    } else if (_input->HasInput()) {
        ApplyRotation(_input->InputDirection());
    }
    if (_input->HasInput()) {
        ApplyMovement(forward);
    } else {
        ApplyWindDrift();
    }
}

void ShipMovementComponent::RemoveSideVelocity(Vector3 forward) {
    const Vector3 velocity = _rigidbody->LinearVelocity();
    if (forward != Vector3::Zero && velocity.Magnitude() > KeelMinSpeed) {
        // At a factor of 1 only the speed along the bow is left; at 0.25 three quarters of the
        // rest survives this step.
        _rigidbody->SetLinearVelocity(
            Vector3::LerpUnclamped(Vector3::Project(velocity, forward), velocity, 1.0f - sideVelocityRemovalFactor));
    }
}

void ShipMovementComponent::ApplyRotation(Vector3 direction) {
    if (direction.SqrMagnitude() < 0.01f) {
        return;
    }
    const float error = Math::DeltaAngle(_rigidbody->Rotation().EulerAngles().y, direction.Yaw());
    const Vector3 spin = _rigidbody->AngularVelocity();
    if (std::abs(error) < HeadingDeadBand) {
        // Close enough to the heading, the yaw is stopped dead, and the spin about the other axes
        // is kept.
        _rigidbody->SetAngularVelocity(spin.Horizontal());
        return;
    }
    const float rate = spin.y * Math::Rad2Deg;
    // At 30 degrees per second braking begins 9 degrees early. With 8 degrees left the wanted rate
    // is 0, and the torque is 100 * (0 - 30) = -3000.
    const bool isBraking = std::abs(error) < rate * rate / BrakingDivisor;
    const float wantedRate = isBraking ? 0.0f
                                       : combatAngularMultiplier * angularSpeedMultiplier * SteeringAuthority() *
                                             _context.angularSpeed * Math::Sign(error);
    _rigidbody->AddTorque(Vector3::Up * (SteeringGain * (wantedRate - rate)));
}

float ShipMovementComponent::SteeringAuthority() const {
    const float headway = Vector3::Dot(_rigidbody->LinearVelocity(), GetTransform().Forward());
    // With an ideal speed of 6, a headway of 3 gives 0.5. A ship lying still or going astern would
    // get 0, so minSpeedMultiplier keeps some rudder.
    return std::max(_context.model->minSpeedMultiplier, Math::Clamp01(headway / _context.model->idealSteeringSpeed));
}

void ShipMovementComponent::ApplyMovement(Vector3 forward) {
    const auto* const throttled = dynamic_cast<const ISpeedInputStrategy*>(_input.get());
    // Without a speed factor, the length of the direction serves as throttle, capped at 1: (0.3,
    // 0, 0.4) gives half.
    const float throttle =
        throttled != nullptr ? throttled->SpeedFactor() : std::min(1.0f, _input->InputDirection().Magnitude());
    _rigidbody->AddForce(forward * (speedMultiplier * throttle * _context.speed * _currentWindPower));
}

void ShipMovementComponent::ApplyWindDrift() {
    if (windDriftEnabled) {
        // The push follows the wind and not the bow; below KeelMinSpeed nothing takes the sideways
        // part away.
        _rigidbody->AddForce(_wind->Direction() * (_context.model->windDriftStrength * _currentWindPower));
    }
}

} // namespace Corvane::Ship::Components
