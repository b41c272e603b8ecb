#pragma once

namespace Corvane::Ship::Data {

/// The hull classes, smallest first.
enum class ShipType { Boat, Tartane, Sloop, Brigantine, Brig, Frigate, Galleon, ShipOfTheLine };

// The kinds of each family, which key its templates in the ship pool. A kind is tied to its hull class by its name,
// not by its number.
enum class PlayerShipType { Tartane, Sloop, Brigantine, Brig, Frigate, Galleon, ShipOfTheLine };
enum class PirateShipType { Boat, Tartane, Sloop, Brigantine, Brig, Frigate, Galleon, ShipOfTheLine };
enum class CivilShipType { Boat, Tartane, Sloop, Brigantine, Brig, Frigate, Galleon, ShipOfTheLine };
enum class GoldShipType { Tartane, Sloop, Brigantine, Brig, Frigate, Galleon, ShipOfTheLine };
enum class BoarderShipType { Tartane, Sloop, Brigantine, Brig, Frigate, Galleon, ShipOfTheLine };
enum class RamShipType { Tartane, Brigantine, Sloop, Brig, Frigate, Galleon, ShipOfTheLine };

} // namespace Corvane::Ship::Data
