#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Inventory/InventoryBase.h"
#include "Scripts/Saves/ShipSaveData.h"
#include "Scripts/Ship/ShipSideType.h"

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Inventory {

class ShipInventorySlot;

/// The weapons of the ship on show, one slot for each of its mounts. Every change shows on the ship and is saved at
/// once.
class ShipInventory final : public InventoryBase {
public:
    /// Raised with IsEmpty after every refresh.
    static Engine::Event<bool>& OnShipInventoryEmpty();

    void Construct(Saves::WeaponsSave& weaponsSave, Port::ShipsController& shipsController,
                   const Game::GameSettings& gameSettings);

    bool IsEmpty() const { return _assignments.IsEmpty(); }
    /// With those that this ship has no mount for.
    std::vector<Engine::Ref<ShipInventorySlot>> GetSlotsBySide(Ship::ShipSideType side) const;
    Engine::Ref<ShipInventorySlot> GetSlotByID(std::string_view spotId) const;

    void AddItem(Item item, InventorySlot* slot) override;
    void RemoveItem(Item item) override;

private:
    void Start() override;

    void OnWeaponEvolved(const Data::ItemData& item) override;
    void RefreshUI() override;
    void Load() override;
    void Show() override;
    void Hide() override { FadeOut(); }

    void LoadEquipment();
    /// The owned weapon, with its model; empty, after a warning, when either is missing.
    Item Resolve(const Saves::ShipSaveData::EquipmentData& entry, const std::string& shipId) const;
    void Assign(const std::string& spotId, const Item& item);
    void AssignSlotIndices();
    std::optional<std::string> SpotOf(const Data::ItemData& item) const;
    void WriteSaveData();

    const Game::GameSettings* _gameSettings = nullptr;
    Engine::OrderedMap<std::string, Item> _assignments; ///< By spot id.
};

} // namespace Corvane::Inventory
