/*
 * Gives each ship type its own pool member and lists them all for the family base class.
 */
#pragma once

#include "Scripts/PoolingSystem/FamilyPoolController.h"
#include "Scripts/Ship/Data/ShipType.h"

namespace PoolingSystem {

/// The ship objects of every kind.
class ShipsPool final : public FamilyPoolController {
public:
    MappedPool<Corvane::Ship::Data::PlayerShipType> playerShips;
    MappedPool<Corvane::Ship::Data::PirateShipType> pirateShips;
    MappedPool<Corvane::Ship::Data::GoldShipType> goldShips;
    MappedPool<Corvane::Ship::Data::CivilShipType> civilShips;
    MappedPool<Corvane::Ship::Data::RamShipType> ramShips;
    MappedPool<Corvane::Ship::Data::BoarderShipType> boarderShips;

    // The list holds addresses of this object's own members; a pool added above must be entered
    // here too.
    ShipsPool() { _pools = {&playerShips, &pirateShips, &goldShips, &civilShips, &ramShips, &boarderShips}; }
};

} // namespace PoolingSystem
