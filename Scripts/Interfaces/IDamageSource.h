#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Factions/Faction.h"
#include "Scripts/Interfaces/DamageType.h"

#include <optional>

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::Interfaces {

/// What dealt a hit: a cannon ball, a ram, a whirlpool.
class IDamageSource {
public:
    virtual ~IDamageSource() = default;
    /// Whether the hit counts as the player's.
    virtual bool IsPlayer() const = 0;
    virtual DamageType GetDamageType() const = 0;
    virtual bool ShowDamageNumber() const { return true; }
    virtual Engine::Ref<Units::UnitEntity> Attacker() const { return nullptr; }
    /// By default the attacker's, if there is one.
    virtual std::optional<Factions::Faction> SourceFaction() const;
};

} // namespace Corvane::Interfaces
