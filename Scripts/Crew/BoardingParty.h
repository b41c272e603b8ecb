#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Interfaces/IShipUnit.h"

namespace Corvane::Crew {

using ShipRef = Engine::Ref<Interfaces::IShipUnit>;

/// The questions that every step of a boarding asks about either ship.
namespace BoardingParty {

/// Whether it was put to sea with a crew, which may be dead by now.
bool IsCrewed(const Interfaces::IShipUnit& ship);
/// Also for a ship that never had one.
bool IsCrewLost(const Interfaces::IShipUnit& ship);
/// A ship may have lost its hull and still be afloat, waiting to be boarded.
bool IsHullLost(const Interfaces::IShipUnit& ship);
/// Whether it exists, floats on a sound hull, and is crewed.
bool CanTakePart(ShipRef ship);

float Distance(const Interfaces::IUnit& a, const Interfaces::IUnit& b);

} // namespace BoardingParty

} // namespace Corvane::Crew
