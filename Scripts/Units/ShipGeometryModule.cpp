/*
 * Works out a ship's length and half-width from its collider and uses them to test whether a
 * target is near the hull. The getters measure on first use and keep the result until ResetCache.
 * Measuring prefers the built ship instance, then a collider among the children, then fixed sizes.
 */
#include "Scripts/Units/ShipGeometryModule.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Scripts/Interfaces/IShipUnit.h"
#include "Scripts/Ship/ShipController.h"

namespace Corvane::Units {

using namespace Engine;

namespace {

// For ships that cannot be measured.
constexpr float LengthWithoutCollider = 10.0f;
constexpr float LengthWithoutBody = 5.0f;
constexpr float FallbackWidth = 2.0f;

// A capsule's height and a box's z run along the keel. Other shapes give the diagonal of their
// world bounds, and no collider gives 0, which the caller replaces.
float LengthOf(Ref<Collider> collider) {
    if (const auto capsule = collider.As<CapsuleCollider>()) {
        return capsule->height;
    }
    if (const auto box = collider.As<BoxCollider>()) {
        return box->size.z;
    }
    return collider ? collider->WorldBounds().Size().Magnitude() : 0.0f;
}

// Half-widths throughout: a box 4 wide gives 2, to match a capsule's radius.
float WidthOf(Ref<Collider> collider) {
    if (const auto capsule = collider.As<CapsuleCollider>()) {
        return capsule->radius;
    }
    if (const auto box = collider.As<BoxCollider>()) {
        return box->size.x * 0.5f;
    }
    return collider ? collider->WorldBounds().Extents().x : 0.0f;
}

} // namespace

float ShipGeometryModule::GetLength() const {
    if (_length <= 0.0f) {
        _length = MeasureLength();
    }
    return _length;
}

float ShipGeometryModule::GetWidth() const {
    if (_width <= 0.0f) {
        _width = MeasureWidth();
    }
    return _width;
}

bool ShipGeometryModule::IsWithinCapsuleRange(const Transform& target, float offset) const {
    const Vector3 local = _ship->GetTransform().InverseTransformPoint(target.Position());
    // The hull is a capsule along local z. Length 20 and half-width 3 leave a segment from -7 to
    // 7; a target at z 12 is measured from 7. A hull wider than long shrinks to a circle.
    const float halfSegment = std::max(GetLength() * 0.5f - GetWidth(), 0.0f);
    const Vector3 onKeel{0.0f, 0.0f, Math::Clamp(local.z, -halfSegment, halfSegment)};
    return Vector3::Distance(local, onKeel) <= GetWidth() + offset;
}

float ShipGeometryModule::MeasureLength() const {
    if (const auto instance = _ship->ShipInstance()) {
        const float length = instance->body ? LengthOf(instance->collider) : 0.0f;
        return length > 0.0f ? length : LengthWithoutBody;
    }
    const auto collider = _ship->GetTransform().GetComponentInChildren<Collider>();
    return collider ? collider->WorldBounds().Size().Magnitude() : LengthWithoutCollider;
}

float ShipGeometryModule::MeasureWidth() const {
    if (const auto instance = _ship->ShipInstance()) {
        const float width = WidthOf(instance->collider);
        return width > 0.0f ? width : FallbackWidth;
    }
    const auto collider = _ship->GetTransform().GetComponentInChildren<Collider>();
    return collider ? collider->WorldBounds().Extents().x : FallbackWidth;
}

} // namespace Corvane::Units
