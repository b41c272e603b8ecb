/*
 * Takes a hit's faction from its attacker, and answers nullopt when there is none, as with the
 * default Attacker.
 */
#include "Scripts/Interfaces/IDamageSource.h"

#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Interfaces {

using namespace Engine;

std::optional<Factions::Faction> IDamageSource::SourceFaction() const {
    const Ref<Units::UnitEntity> attacker = Attacker();
    return attacker ? std::optional(attacker->GetFaction()) : std::nullopt;
}

} // namespace Corvane::Interfaces
