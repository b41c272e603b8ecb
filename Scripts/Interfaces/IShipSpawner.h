#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Transform.h"

namespace Corvane::Interfaces {

/// What an enemy ship knows of its owner. An implementer must also be an Engine::Object.
class IShipSpawner {
public:
    virtual ~IShipSpawner() = default;

    /// The centre of the ship's zone.
    virtual Engine::Transform& HomeTransform() const = 0;
    /// How far from there the ship counts as inside its zone.
    virtual float ReturnRadius() const = 0;
    bool IsWithinReturnRadius(Engine::Vector3 point) const {
        return (point - HomeTransform().Position()).SqrMagnitude() <= ReturnRadius() * ReturnRadius();
    }
    /// What a shy ship hides behind. May be empty.
    virtual Engine::Ref<Engine::Transform> HideObstacle() const { return nullptr; }
    /// A search over several frames, which the caller runs. It always ends by calling back, once.
    virtual Engine::Routine GetSafePosition(float radius, Engine::Callback<Engine::Vector3> callback) = 0;

    /// A tutorial's ships drop their coins as authored, whatever the tuning says.
    virtual bool IsTutorialSpawner() const { return false; }
    /// The first voyage needs its loot to stay afloat until it is picked up.
    virtual bool IsLootDestructible() const { return true; }
};

} // namespace Corvane::Interfaces
