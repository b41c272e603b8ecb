#pragma once

#include "Scripts/Tutorial/Port/Steps/PortTutorialStep.h"

namespace Corvane::Inventory {
class InventorySlot;
}

namespace Corvane::Tutorial::Port::Steps {

/// Has the player move a weapon from a slot of the dock to one of the ship.
class EquipmentTutorialStep final : public PortTutorialStep {
public:
    EquipmentTutorialStep(Hand::TutorialHand& hand, Engine::RectTransform& container,
                          Inventory::InventorySlot& originSlot, Inventory::InventorySlot& targetSlot);

    void Begin() override;
    void Cleanup() override;

private:
    void HandleOriginSelected();
    void HandleOriginDeselected();

    Engine::Ref<Inventory::InventorySlot> _originSlot;
    Engine::Ref<Inventory::InventorySlot> _targetSlot;
    Engine::Ref<Inventory::InventorySlot> _originClone;
    Engine::Ref<Inventory::InventorySlot> _targetClone;
};

} // namespace Corvane::Tutorial::Port::Steps
