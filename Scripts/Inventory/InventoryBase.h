#pragma once

#include "Engine/UI/Widget.h"
#include "Scripts/Inventory/InventoryRepository.h"

namespace Engine {
class CanvasGroup;
}

namespace Corvane::Port {
class ShipsController;
}

namespace Corvane::Saves {
class WeaponsSave;
}

namespace Corvane::Inventory {

class InventorySlot;

/// What the dock's and the ship's inventory share: slots that report their taps, and a view that steps aside while the
/// shipyard changes ships.
class InventoryBase : public Engine::Widget {
public:
    using Item = InventoryRepository::Item;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<InventorySlot>> slots; ///< In display order.

    static Engine::Event<InventoryBase&, InventorySlot&>& OnClick();

    void Construct(Saves::WeaponsSave& weaponsSave, Port::ShipsController& shipsController);

    /// The two halves of moving a weapon that the player owns already.
    virtual void AddItem(Item item, InventorySlot* slot) = 0;
    virtual void RemoveItem(Item item) = 0;

protected:
    void Start() override;

    virtual void OnWeaponEvolved(const Data::ItemData&) { RefreshUI(); }
    virtual void Init(InventoryRepository repository);
    virtual void RefreshUI() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    void FadeIn();
    void FadeOut();

    Saves::WeaponsSave* _weaponsSave = nullptr;
    Engine::Ref<Port::ShipsController> _shipsController;
    InventoryRepository _repository;

private:
    void HandleSlotClick(InventorySlot& slot);
};

} // namespace Corvane::Inventory
