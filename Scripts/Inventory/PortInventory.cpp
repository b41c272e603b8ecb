/*
 * Keeps the weapons that no ship carries in a repository and shows one page of them in the slots.
 * Additions and removals change the repository first and then redraw through RefreshUI, which also
 * brings the page number back into range. Changes to the saves and the purchase of a ship rebuild
 * the whole list through Reload.
 */
#include "Scripts/Inventory/PortInventory.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Random.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/UI/Screens/PortScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Inventory {

using namespace Engine;

namespace {

constexpr float SlideSeconds = 0.5f;

} // namespace

void PortInventory::Construct(Saves::WeaponsSave& weaponsSave, Port::ShipsController& shipsController,
                              const UISystem::Screens::ScreenManager& screenManager,
                              const Game::GameSettings& gameSettings, const Saves::ShipsSave& shipsSave) {
    InventoryBase::Construct(weaponsSave, shipsController);
    _screenManager = &screenManager;
    _gameSettings = &gameSettings;
    _shipsSave = &shipsSave;
}

void PortInventory::AddItem(const Weapon::Data::CannonModel& model) {
    AddItem(GrantItem(model), nullptr);
}

void PortInventory::AddItemToFirstSlot(const Weapon::Data::CannonModel& model) {
    // Index 0 belongs to the first page, so that is the page to show, whichever was open.
    _repository.InsertItem(GrantItem(model), 0);
    _currentPage = 0;
    RefreshUI();
}

void PortInventory::AddItem(Item item, InventorySlot*) {
    _repository.AddItem(std::move(item));
    _currentPage = LastPage();
    RefreshUI();
}

void PortInventory::RemoveItem(Item item) {
    // The weapon leaves the dock but is not taken out of _weaponsSave, so the player still owns
    // it.
    _repository.RemoveItem(item->guid);
    RefreshUI();
}

void PortInventory::Awake() {
    // Show slides back to this place and Hide works out its own from it, so it is read before any
    // slide moves the panel.
    _basePosition = GetRectTransform().AnchoredPosition();
    nextPageButton->OnClick.Add(this, [this] { TurnPage(+1); });
    previousPageButton->OnClick.Add(this, [this] { TurnPage(-1); });
}

void PortInventory::Start() {
    InventoryBase::Start();
    Saves::WeaponsSave::OnWeaponsUpdated().Add(this, &PortInventory::Reload);
    Saves::ShipsSave::OnShipsUpdated().Add(this, &PortInventory::Reload);
    // Weapons that the new ship has no mounts for come back to the dock.
    _shipsController->OnShipBought.Add(this, &PortInventory::Reload);
}

void PortInventory::OnDestroy() {
    Saves::WeaponsSave::OnWeaponsUpdated().RemoveAll(this);
    Saves::ShipsSave::OnShipsUpdated().RemoveAll(this);
}

void PortInventory::RefreshUI() {
    // The page can be out of range here: removing the sixth of six weapons leaves page 1 without
    // content, and the clamp goes back to page 0.
    _currentPage = std::clamp(_currentPage, 0, LastPage());
    int index = _currentPage * PageSize;
    for (const Ref<InventorySlot>& slot : slots) {
        // A last page may be partly full. With 7 weapons, page 1 asks for indices 5 to 9 and
        // relies on GetItem to give no item for 7 to 9, which empties those slots.
        slot->SetItem(_repository.GetItem(index++));
    }
    nextPageButton->SetInteractable(_currentPage < LastPage());
    previousPageButton->SetInteractable(_currentPage > 0);
}

// Only appends, so the repository has to be emptied beforehand, as Reload does. Each weapon goes
// through AddItem, which turns to the last page, so that is the page left showing.
void PortInventory::Load() {
    for (const Item& item : _weaponsSave->OwnedWeapons()) {
        if (IsEquipped(*item)) {
            continue;
        }
        // A slot needs the model to draw an item, so a weapon whose ID finds none is kept out of
        // the dock, though it stays owned.
        item->model = _gameSettings->GetWeaponByID(item->id);
        if (item->model != nullptr) {
            AddItem(item, nullptr);
        } else {
            Log::Warning(fmt::format("[PortInventory] Owned weapon {} (ID {}) has no matching CannonModel in "
                                     "GameSettings - hidden from dock inventory.",
                                     item->guid, item->id));
        }
    }
}

void PortInventory::Show() {
    if (_shipsController->TryGetSelectedShipData()) {
        SlideTo(_basePosition);
        FadeIn();
    }
}

void PortInventory::Hide() {
    // Mirrors the resting height about the anchor: a panel that rests at y = 120 slides to y =
    // -120.
    SlideTo({_basePosition.x, -_basePosition.y});
    FadeOut();
}

PortInventory::Item PortInventory::GrantItem(const Weapon::Data::CannonModel& model) {
    // The new GUID tells apart two weapons of the same model. The save and the caller share this
    // one object.
    auto item = std::make_shared<Data::ItemData>(Data::ItemData{&model, model.id, Random::NewGuid()});
    _weaponsSave->Add(item);
    return item;
}

bool PortInventory::IsEquipped(const Data::ItemData& item) const {
    // Looks at every owned ship, not just the selected one, so a weapon mounted on another ship
    // stays out of the dock too.
    return std::ranges::any_of(_shipsSave->OwnedShips(), [&item](const auto& ship) {
        return Saves::FindEntry(ship->equipment, &Saves::ShipSaveData::EquipmentData::guid, item.guid) != nullptr;
    });
}

void PortInventory::Reload() {
    Init({});
    Load();
}

void PortInventory::TurnPage(int pages) {
    _currentPage += pages;
    RefreshUI();
    // The slots now hold other weapons, so a selection made on the previous page would point at
    // the wrong one.
    _screenManager->GetScreen<UI::Screens::PortScreen>()->inventoryManager->ResetSelection();
}

int PortInventory::LastPage() const {
    // Taking one off first keeps a full page from opening an empty one after it: 5 weapons give
    // page 0, 6 give page 1. The max makes an empty dock page 0.
    return std::max(0, _repository.ItemsCount() - 1) / PageSize;
}

void PortInventory::SlideTo(Vector2 position) {
    // Show may come while Hide is still sliding, and two tweens would pull the panel both ways.
    Tweens::Kill(GetRectTransform());
    Tweens::AnchoredMove(GetRectTransform(), position, SlideSeconds);
}

} // namespace Corvane::Inventory
