#pragma once

#include "Scripts/Factions/Faction.h"

namespace Corvane::Interfaces {

/// Something that flies a flag.
class IFactionMember {
public:
    virtual ~IFactionMember() = default;
    virtual Factions::Faction GetFaction() const = 0;
};

} // namespace Corvane::Interfaces
