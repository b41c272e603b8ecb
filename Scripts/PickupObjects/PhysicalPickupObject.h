#pragma once

#include "Scripts/PickupObjects/PickupObject.h"

namespace Engine {
class Rigidbody;
class Collider;
} // namespace Engine

namespace Corvane::Pickups {

/// A pickup that floats and can be touched, until it is taken.
class PhysicalPickupObject final : public PickupObject {
public:
    Engine::Ref<Engine::Rigidbody> body;
    Engine::Ref<Engine::Collider> collider;

    void Init(int amount, Economy::CurrencyType currency, bool destructable, bool canConsume) override;
    void Consume(const Engine::Transform& receiver, const Engine::Callback<>& onRewardGranted = {}) override;

private:
    void TogglePhysics(bool isOn) const;
};

} // namespace Corvane::Pickups
