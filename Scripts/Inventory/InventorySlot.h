#pragma once

#include "Engine/UI/Widget.h"
#include "Scripts/Shops/Core/IPurchaseService.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Corvane::Saves {
class StatusEffectsSave;
}

namespace Corvane::Data {
struct ItemData;
}

namespace Corvane::Weapon::Data {
struct WeaponEvolutionContext;
}

namespace Corvane::Inventory {

/// A square that shows one weapon, or none: its picture, tier and level, how long a borrowed one stays, and whether the
/// player can afford to improve it.
class InventorySlot : public Engine::Widget {
public:
    using UpgradeShop = Shops::IPurchaseService<Data::ItemData>;
    using EvolutionShop = Shops::IPurchaseService<Weapon::Data::WeaponEvolutionContext>;

    Engine::Event<> OnSelected;
    Engine::Event<> OnDeselected;

    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::Image> selection;
    Engine::Ref<Engine::GameObject> levelCounter;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> typeIcon;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> tierFrame;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::GameObject> upgradeIndicator;
    Engine::Ref<Engine::GameObject> evolutionIndicator;
    bool enableUpgradeIndicators = false;

    static Engine::Event<InventorySlot&>& OnClick();

    /// The shops exist only in port.
    void Construct(const Saves::StatusEffectsSave* statusEffectsSave, const UpgradeShop* upgradeShop,
                   const EvolutionShop* evolutionShop);

    const std::shared_ptr<Data::ItemData>& Item() const { return _item; }
    bool IsEmpty() const { return _item == nullptr; }
    bool IsSelected() const { return _isSelected; }

    /// The item must have its model. No item empties the slot.
    void SetItem(std::shared_ptr<Data::ItemData> item);
    void RemoveItem() { SetItem(nullptr); }
    void Select();
    void Deselect();

    /// A double in the same place, for a tutorial to show above its veil. A tap on it counts as one on this slot.
    virtual InventorySlot& Clone(Engine::Transform& newParent);
    /// Make it visible or invisible. It takes taps either way.
    virtual void Enable();
    virtual void Disable();

private:
    void Awake() override;
    void Update() override;

    void ShowSelection(bool isSelected);
    void UpdateLevel();
    void UpdateTimer();
    void UpdateIndicators();
    bool CanEvolve() const;

    const Saves::StatusEffectsSave* _statusEffectsSave = nullptr;
    const UpgradeShop* _upgradeShop = nullptr;
    const EvolutionShop* _evolutionShop = nullptr;
    std::shared_ptr<Data::ItemData> _item;
    bool _isSelected = false;
};

} // namespace Corvane::Inventory
