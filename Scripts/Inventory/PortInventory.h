#pragma once

#include "Scripts/Inventory/InventoryBase.h"

namespace Engine {
class Button;
}

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Saves {
class ShipsSave;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Inventory {

/// The dock: the player's weapons that are on no ship, a page of slots at a time.
class PortInventory final : public InventoryBase {
public:
    static constexpr int PageSize = 5;

    Engine::Ref<Engine::Button> nextPageButton;
    Engine::Ref<Engine::Button> previousPageButton;

    void Construct(Saves::WeaponsSave& weaponsSave, Port::ShipsController& shipsController,
                   const UISystem::Screens::ScreenManager& screenManager, const Game::GameSettings& gameSettings,
                   const Saves::ShipsSave& shipsSave);

    /// These give the player a new weapon, last or first in the dock, and turn to its page.
    void AddItem(const Weapon::Data::CannonModel& model);
    void AddItemToFirstSlot(const Weapon::Data::CannonModel& model);

    /// It goes to the end, whatever the slot.
    void AddItem(Item item, InventorySlot* slot) override;
    void RemoveItem(Item item) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefreshUI() override;
    void Load() override;
    void Show() override;
    void Hide() override;

    Item GrantItem(const Weapon::Data::CannonModel& model);
    bool IsEquipped(const Data::ItemData& item) const;
    void Reload();
    void TurnPage(int pages);
    int LastPage() const;
    void SlideTo(Engine::Vector2 position);

    const UISystem::Screens::ScreenManager* _screenManager = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
    const Saves::ShipsSave* _shipsSave = nullptr;
    int _currentPage = 0;
    Engine::Vector2 _basePosition;
};

} // namespace Corvane::Inventory
