#pragma once

#include "Content/Kit/Piece.h"
#include "Scripts/Inventory/InventorySlot.h"

namespace Corvane::Inventory {
class InventoryManager;
}

namespace Corvane::UI::Screens {
class PortScreen;
}

namespace Content {

/// A square that shows one weapon. To show it larger, scale it.
Kit::Piece<Corvane::Inventory::InventorySlot> AddWeaponSlot(Kit::Parent parent, std::string name);

/// An empty widget among the ship's slots: the lowest place for the middle of the picture of the ship.
inline constexpr std::string_view ShipMiddleName = "ShipMiddle";
/// The row of slots of the ship's far side, at the top of the screen, named as the side is.
inline constexpr std::string_view FarSlotsName = "Right";

/// Gives the port's screen its dock, the slots around the ship with their lines, and the manager of both.
Corvane::Inventory::InventoryManager& AddInventories(Corvane::UI::Screens::PortScreen& screen);

} // namespace Content
