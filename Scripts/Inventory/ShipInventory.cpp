/*
 * Maps spot ids to weapons in _assignments and carries each change from there to the ship, the
 * save data and the slots. Loading runs the other way, from the saved equipment of the selected
 * ship into that map. Slots are matched to weapons by spot id, so AssignSlotIndices has to name
 * them before RefreshUI can fill them.
 */
#include "Scripts/Inventory/ShipInventory.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Attachments/AttachmentsController.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Inventory/ShipInventorySlot.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Saves/WeaponsSave.h"

namespace Corvane::Inventory {

using namespace Engine;
using EquipmentData = Saves::ShipSaveData::EquipmentData;

namespace {

struct ShipInventoryEvents {
    Event<bool> onEmpty;
};

} // namespace

Event<bool>& ShipInventory::OnShipInventoryEmpty() {
    return PerRun<ShipInventoryEvents>().onEmpty;
}

void ShipInventory::Construct(Saves::WeaponsSave& weaponsSave, Port::ShipsController& shipsController,
                              const Game::GameSettings& gameSettings) {
    InventoryBase::Construct(weaponsSave, shipsController);
    _gameSettings = &gameSettings;
}

std::vector<Ref<ShipInventorySlot>> ShipInventory::GetSlotsBySide(Ship::ShipSideType side) const {
    std::vector<Ref<ShipInventorySlot>> found;
    for (const Ref<InventorySlot>& slot : slots) {
        // The cast is used unchecked, here and in the other loops, so each entry of slots must be
        // a ShipInventorySlot.
        if (const auto mount = slot.As<ShipInventorySlot>(); mount->sideType == side) {
            found.push_back(mount);
        }
    }
    return found;
}

Ref<ShipInventorySlot> ShipInventory::GetSlotByID(std::string_view spotId) const {
    for (const Ref<InventorySlot>& slot : slots) {
        if (const auto mount = slot.As<ShipInventorySlot>(); mount->SpotID() == spotId) {
            return mount;
        }
    }
    return nullptr;
}

void ShipInventory::AddItem(Item item, InventorySlot* slot) {
    // The slot must be a ShipInventorySlot that already has its spot id, since that id becomes the
    // key of the assignment.
    Assign(Ref(slot).As<ShipInventorySlot>()->SpotID(), item);
    WriteSaveData();
    RefreshUI();
}

void ShipInventory::RemoveItem(Item item) {
    _repository.RemoveItem(item->guid);
    // SpotOf returns a copy of the id, so it is still valid for Detach after Remove has dropped
    // the entry that held it.
    if (const std::optional<std::string> spot = SpotOf(*item)) {
        _assignments.Remove(*spot);
        _shipsController->CurrentShip()->Detach(*spot);
    }
    WriteSaveData();
    RefreshUI();
}

void ShipInventory::Start() {
    InventoryBase::Start();
    _shipsController->OnShipBought.Add(this, &ShipInventory::Load);
    // Only the equipment is loaded when a change starts. The slots are numbered and drawn for the
    // new ship in Show.
    _shipsController->OnShipChangeStarted.Add(this, &ShipInventory::LoadEquipment);
}

void ShipInventory::OnWeaponEvolved(const Data::ItemData& item) {
    // The weapon keeps its spot, and attaching it afresh makes the ship take up its new form. For
    // a weapon that is not on this ship, only the slots are redrawn.
    if (const std::optional<std::string> spot = SpotOf(item)) {
        _shipsController->CurrentShip()->Detach(*spot);
        _shipsController->CurrentShip()->Attach(*spot, item);
        WriteSaveData();
    }
    RefreshUI();
}

void ShipInventory::RefreshUI() {
    for (const Ref<InventorySlot>& slot : slots) {
        // A spot without an assignment yields no item, which clears whatever the slot showed
        // before.
        slot->SetItem(_assignments.GetOr(slot.As<ShipInventorySlot>()->SpotID()));
    }
    OnShipInventoryEmpty().Raise(IsEmpty());
}

void ShipInventory::Load() {
    LoadEquipment();
    AssignSlotIndices();
    RefreshUI();
}

void ShipInventory::Show() {
    AssignSlotIndices();
    RefreshUI();
    FadeIn();
}

void ShipInventory::LoadEquipment() {
    // Without a selected ship the map simply stays empty. Otherwise the entries come from the
    // selected ship while Assign attaches to CurrentShip, so both must already be the same ship.
    _assignments.Clear();
    if (const auto ship = _shipsController->TryGetSelectedShipData()) {
        for (const auto& entry : ship->equipment) {
            if (const Item item = Resolve(*entry, ship->id)) {
                Assign(entry->slotID, item);
            }
        }
    }
}

ShipInventory::Item ShipInventory::Resolve(const EquipmentData& entry, const std::string& shipId) const {
    // The saved entry holds just a GUID and a slot. The ID that leads to the model comes from the
    // owned weapon.
    Item item = Saves::FindEntry(_weaponsSave->OwnedWeapons(), &Data::ItemData::guid, entry.guid);
    if (!item) {
        Log::Warning(fmt::format(
            "[ShipInventory] Equipped weapon GUID {} (slot {}) on ship {} is not in OwnedWeapons - skipping.",
            entry.guid, entry.slotID, shipId));
        return nullptr;
    }
    item->model = _gameSettings->GetWeaponByID(item->id);
    if (item->model == nullptr) {
        Log::Warning(fmt::format("[ShipInventory] Equipped weapon {} (ID {}, slot {}) on ship {} has no matching "
                                 "CannonModel in GameSettings - skipping.",
                                 entry.guid, item->id, entry.slotID, shipId));
        return nullptr;
    }
    return item;
}

void ShipInventory::Assign(const std::string& spotId, const Item& item) {
    // LoadEquipment clears the assignments but not the repository, so on a reload the weapon may
    // already be there. The check by GUID keeps it from being listed twice.
    if (!_repository.GetItemByGuid(item->guid)) {
        _repository.AddItem(item);
    }
    _assignments[spotId] = item;
    _shipsController->CurrentShip()->Attach(spotId, *item);
}

// Numbers the slots separately for each side, in the order of the slots list: Left, Right, Left
// become Left 0, Right 0, Left 1. Reordering that list would therefore tie slots to other mounts.
void ShipInventory::AssignSlotIndices() {
    const auto ship = _shipsController->CurrentShip();
    OrderedMap<Ship::ShipSideType, int> counts;
    for (const Ref<InventorySlot>& slot : slots) {
        ShipInventorySlot& mount = *slot.As<ShipInventorySlot>();
        mount.Init(counts[mount.sideType]++);
        // Init comes first because SpotID depends on it. A slot whose spot the ship lacks is
        // switched off but stays in the list, so it can return with another ship.
        mount.GetGameObject().SetActive(ship->GetCanvasPosition(mount.SpotID()).has_value());
    }
}

std::optional<std::string> ShipInventory::SpotOf(const Data::ItemData& item) const {
    for (const auto& [spot, assigned] : _assignments) {
        // Compares GUIDs rather than pointers, so another object that stands for the same weapon
        // is found as well.
        if (assigned->guid == item.guid) {
            return spot;
        }
    }
    return std::nullopt;
}

void ShipInventory::WriteSaveData() {
    // The list is built anew from the assignments and replaces the ship's equipment as a whole, so
    // a spot missing from the map is not written.
    Saves::EntryList<EquipmentData> equipment;
    for (const auto& [spot, item] : _assignments) {
        equipment.push_back(std::make_shared<EquipmentData>(EquipmentData{item->guid, spot}));
    }
    _shipsController->UpdateEquipmentData(std::move(equipment));
}

} // namespace Corvane::Inventory
