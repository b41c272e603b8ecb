/*
 * Picks a new random heading whenever the current leg has run its time.
 */
#include "Scripts/Strategies/Input/AISimpleInputStrategy.h"

#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Time.h"

namespace Corvane::Strategies::Input {

using namespace Engine;

namespace {

constexpr float MaxTurn = 45.0f;    ///< Degrees.
constexpr float ShortestLeg = 2.0f; ///< Seconds.
constexpr float LongestLeg = 5.0f;

} // namespace

void AISimpleInputStrategy::OnDirectionUpdated(Vector3 forward, float) {
    if (Time::GameTime() >= _nextChangeTime) {
        // The turn is taken from where the bow points now, not from the last course, so a ship
        // that has not finished its turn starts from its real heading.
        _inputDirection = Quaternion::AngleAxis(Random::Range(-MaxTurn, MaxTurn), Vector3::Up) * forward;
        _nextChangeTime = Time::GameTime() + Random::Range(ShortestLeg, LongestLeg);
    }
}

} // namespace Corvane::Strategies::Input
