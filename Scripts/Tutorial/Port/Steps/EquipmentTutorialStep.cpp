/*
 * Guides a move between two slots by laying copies of them on the veil, the origin's first and the
 * target's once the origin is selected. When the origin is deselected, the target's contents
 * decide whether the step completes or the hand goes back to the first copy.
 */
#include "Scripts/Tutorial/Port/Steps/EquipmentTutorialStep.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Inventory/InventorySlot.h"

namespace Corvane::Tutorial::Port::Steps {

using namespace Engine;
using Inventory::InventorySlot;

EquipmentTutorialStep::EquipmentTutorialStep(Hand::TutorialHand& hand, RectTransform& container,
                                             InventorySlot& originSlot, InventorySlot& targetSlot)
    : PortTutorialStep(hand, container), _originSlot(originSlot), _targetSlot(targetSlot) {}

void EquipmentTutorialStep::Begin() {
    _originClone = _originSlot->Clone(*_transform);
    PointAt(_originClone->GetRectTransform());
    _originSlot->OnSelected.Add(this, &EquipmentTutorialStep::HandleOriginSelected);
    _originSlot->OnSelected.Add(_originClone, &InventorySlot::Select);
    _originSlot->Disable();
}

void EquipmentTutorialStep::Cleanup() {
    for (const Ref<InventorySlot>& slot : {_originSlot, _targetSlot}) {
        if (slot) {
            slot->OnSelected.RemoveAll(this);
            slot->OnDeselected.RemoveAll(this);
            slot->Enable();
        }
    }
    // The exchange empties the references, so a second Cleanup has nothing left to destroy.
    Discard(std::exchange(_originClone, nullptr));
    Discard(std::exchange(_targetClone, nullptr));
}

void EquipmentTutorialStep::HandleOriginSelected() {
    // A repeated selection would otherwise lay a second copy over the first and add the handlers
    // twice.
    if (_targetClone) {
        return;
    }
    _targetClone = _targetSlot->Clone(*_transform);
    PointAt(_targetClone->GetRectTransform());
    _targetSlot->OnSelected.Add(_targetClone, &InventorySlot::Select);
    _originSlot->OnDeselected.Add(this, &EquipmentTutorialStep::HandleOriginDeselected);
    _targetSlot->Disable();
}

void EquipmentTutorialStep::HandleOriginDeselected() {
    _originSlot->OnDeselected.RemoveAll(this);
    Discard(std::exchange(_targetClone, nullptr));
    // Deselection alone does not prove a move: the player may just have let go of the weapon.
    if (_targetSlot->IsEmpty()) {
        PointAt(_originClone->GetRectTransform());
    } else {
        Complete();
    }
}

} // namespace Corvane::Tutorial::Port::Steps
