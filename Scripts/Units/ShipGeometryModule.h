/*
 * Caches a ship's measured length and half-width behind const getters for range tests.
 */
#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

namespace Corvane::Interfaces {
class IShipUnit;
}

namespace Corvane::Units {

/// Measures a ship's hull, once in each life.
class ShipGeometryModule {
public:
    explicit ShipGeometryModule(const Interfaces::IShipUnit& ship) : _ship(&ship) {}

    // Needed whenever the ship gets another hull, or the old sizes would stay.
    void ResetCache() { _length = _width = Unmeasured; }
    float GetLength() const;
    /// The half-beam.
    float GetWidth() const;
    bool IsWithinCapsuleRange(const Engine::Transform& target, float offset) const;

private:
    // Negative, so that the getters' test for zero or less triggers a measurement.
    static constexpr float Unmeasured = -1.0f;

    float MeasureLength() const;
    float MeasureWidth() const;

    const Interfaces::IShipUnit* _ship;
    mutable float _length = Unmeasured;
    mutable float _width = Unmeasured;
};

} // namespace Corvane::Units
