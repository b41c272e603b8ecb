#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Interfaces {
class IDamageable;
}

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::Units::Data {

/// The living units of the current sea, in the order they came. The project binds one for all scenes.
class UnitsRegistry final : public Engine::DataAsset {
public:
    using UnitList = std::vector<Engine::Ref<UnitEntity>>;

    void Init() { Clear(); }
    void Clear();

    /// A unit whose object is tagged "Player" becomes the player.
    void RegisterUnit(UnitEntity& unit);
    /// The player stays known.
    void UnregisterUnit(UnitEntity& unit);

    /// Holds an empty entry for a unit that was destroyed while registered.
    const UnitList& Units() const { return _units; }
    Engine::Ref<UnitEntity> Player() const { return _player; }
    Engine::Ref<Corvane::Units::Player::PlayerController> GetPlayerController() const;
    /// Empty unless this is a registered unit's own transform.
    Engine::Ref<UnitEntity> TryGetUnit(const Engine::Transform* transform) const;

    /// Replaces the result by all the others within the radius, its edge included.
    void GetUnitsInRadius(const Interfaces::IDamageable& origin, float radius, UnitList& result) const;
    /// Infinity without a player.
    float GetSqrDistanceToPlayer(const Interfaces::IDamageable& origin) const;

private:
    UnitList _units;
    Engine::Ref<UnitEntity> _player;
};

} // namespace Corvane::Units::Data
