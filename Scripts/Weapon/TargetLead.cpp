/*
 * Predicts a position by blending two guesses, a straight run at the present level velocity and a
 * curved run at an expected yaw rate, with difficulty as the weight. The yaw rate comes from the
 * body, or from the player's input while the body hardly turns.
 */
#include "Scripts/Weapon/TargetLead.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Strategies/Input/IInputStrategy.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Weapon {

using namespace Engine;
using Units::Player::PlayerController;

namespace {

constexpr float MinSqrSpeed = 0.1f;
constexpr float MinSqrInput = 0.01f;
constexpr float MinYawRate = 0.05f; ///< Radians a second, like the next.
constexpr float FullRudderYawRate = 1.3089969f;
constexpr int TurnSteps = 10;

// A turn already under way outweighs the input. Otherwise the input counts by how far it points to
// the ship's right: 1 gives the full rate, -1 the full rate to the left, and straight ahead 0.
float ExpectedYawRate(const Rigidbody& body, Ref<PlayerController> player) {
    const float yawRate = body.AngularVelocity().y;
    const auto* const input = player ? player->InputStrategy().get() : nullptr;
    if (std::abs(yawRate) >= MinYawRate || input == nullptr || !input->HasInput() ||
        input->InputDirection().SqrMagnitude() <= MinSqrInput) {
        return yawRate;
    }
    return Vector3::Dot(input->InputDirection().Normalized(), body.GetTransform().Right()) * FullRudderYawRate;
}

// Approximates the arc with short straight legs: 2 seconds at 0.5 radians a second become ten legs
// of 0.2 seconds, with a turn of 0.1 radians after each.
Vector3 FollowTurn(Vector3 position, Vector3 velocity, float yawRate, float seconds) {
    const float step = seconds / TurnSteps;
    const Quaternion turn = Quaternion::AngleAxis(step * yawRate * Math::Rad2Deg, Vector3::Up);
    for (int i = 0; i < TurnSteps; ++i) {
        position += velocity * step;
        velocity = turn * velocity;
    }
    return position;
}

} // namespace

Vector3 GetPredictedPosition(Vector3 start, const Rigidbody& targetBody, float seconds,
                             Ref<PlayerController> targetPlayer, float difficulty) {
    const Vector3 velocity = targetBody.LinearVelocity().Horizontal();
    // A body that barely moves gets no lead, even if it is turning on the spot.
    if (seconds <= 0.0f || velocity.SqrMagnitude() < MinSqrSpeed) {
        return start;
    }
    const Vector3 straightAhead = start + velocity * seconds;
    const float yawRate = difficulty > 0.0f ? ExpectedYawRate(targetBody, targetPlayer) : 0.0f;
    if (std::abs(yawRate) < MinYawRate) {
        return straightAhead;
    }
    return Vector3::Lerp(straightAhead, FollowTurn(start, velocity, yawRate, seconds), difficulty);
}

} // namespace Corvane::Weapon
