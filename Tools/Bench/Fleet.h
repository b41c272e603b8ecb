#pragma once

#include "Engine/Core/Vector3.h"

/// The load that the physics benchmarks share: ships that sail in circles on a grid, and balls that fly among them and
/// are fired again when they fall into the sea.
namespace Bench::Fleet {

inline constexpr int BallsPerShip = 5;
inline constexpr int WarmUpSteps = 500;

inline constexpr Engine::Vector3 HullSize{5.6f, 4.0f, 17.0f};
inline constexpr float RootMass = 1000.0f;
inline constexpr float HullMass = 250.0f;
inline constexpr Engine::Vector3 RootInertia{3000.0f, 3000.0f, 3000.0f};
inline constexpr Engine::Vector3 HullInertia{1000.0f, 1000.0f, 25000.0f};
inline constexpr float LinearDamping = 0.5f;
inline constexpr float AngularDamping = 2.0f;
inline constexpr float RollLimit = 20.0f; ///< Degrees.
inline constexpr float Drive = 7500.0f;
inline constexpr float Helm = 6000.0f;
inline constexpr float BallRadius = 0.3f;

inline Engine::Vector3 ShipStart(int ship) {
    constexpr int Columns = 8;
    constexpr float Spacing = 50.0f;
    const int row = ship / Columns;
    return Engine::Vector3{static_cast<float>(ship % Columns), 0.0f, static_cast<float>(row)} * Spacing;
}

inline Engine::Vector3 BallStart(int ball) {
    return ShipStart(ball / BallsPerShip).WithY(4.0f + static_cast<float>(ball % BallsPerShip));
}

inline Engine::Vector3 BallVelocity(int ball) {
    constexpr float GoldenAngle = 137.5f;
    return (Engine::Vector3::FromYaw(GoldenAngle * static_cast<float>(ball)) * 60.0f)
        .WithY(static_cast<float>(ball % 7));
}

} // namespace Bench::Fleet
