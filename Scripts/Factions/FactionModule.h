#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Factions/Faction.h"

namespace Corvane::Factions::Data {
class FactionsModel;
}

namespace Corvane::Game {
class Wind;
}

namespace Corvane::Ship {
class ShipController;
}

namespace Corvane::Factions {

/// A unit's allegiance.
class FactionModule {
public:
    explicit FactionModule(const Data::FactionsModel* factionsModel = nullptr) : _factionsModel(factionsModel) {}

    /// A ship, if there is one, gets the faction's sails and flag.
    void Init(Faction faction, Engine::Ref<Ship::ShipController> shipInstance, Engine::Ref<Game::Wind> wind);

    Faction GetFaction() const { return _faction; }
    Engine::Sprite GetMarkerIcon() const;
    /// Not to be fired on: friends and neutrals.
    bool IsAlly(Faction other) const { return RelationTo(other) != RelationType::Hostile; }
    bool IsFriendly(Faction other) const { return RelationTo(other) == RelationType::Friendly; }

private:
    RelationType RelationTo(Faction other) const;

    const Data::FactionsModel* _factionsModel;
    Faction _faction{};
};

} // namespace Corvane::Factions
