/*
 * Names a mount from the slot's side and index, and in each LateUpdate draws the line to where the
 * ship puts that mount on the canvas. The line is an object of its own outside the slot, so
 * showing, hiding and destroying it are passed on by hand. While a clone exists, the clone's line
 * stands in for this one.
 */
#include "Scripts/Inventory/ShipInventorySlot.h"

#include "Engine/UI/LayoutDriver.h"
#include "Scripts/Attachments/AttachmentsController.h"
#include "Scripts/Inventory/LineConnector.h"
#include "Scripts/Port/ShipsController.h"

namespace Corvane::Inventory {

using namespace Engine;

void ShipInventorySlot::Construct(const Saves::StatusEffectsSave* statusEffectsSave, const UpgradeShop* upgradeShop,
                                  const EvolutionShop* evolutionShop, Port::ShipsController& shipsController) {
    InventorySlot::Construct(statusEffectsSave, upgradeShop, evolutionShop);
    _shipsController = shipsController;
}

void ShipInventorySlot::Init(int index) {
    _index = index;
    _spotID = fmt::format("{}_spot_{}", sideType, index);
}

InventorySlot& ShipInventorySlot::Clone(Transform& newParent) {
    auto& copy = static_cast<ShipInventorySlot&>(InventorySlot::Clone(newParent));
    _clone = copy;
    copy.sideType = sideType;
    // The copy needs its own line, as it would otherwise move this slot's line and destroy it
    // along with itself.
    copy.line = line->GetGameObject().Clone(line->GetTransform().Parent()).GetComponent<LineConnector>();
    // Init builds the spot id from sideType, so the side has to be copied first.
    copy.Init(_index);
    copy.StartRoutine(copy.MoveLineUnder(newParent));
    return copy;
}

void ShipInventorySlot::Enable() {
    InventorySlot::Enable();
    ShowLine(true);
}

void ShipInventorySlot::Disable() {
    InventorySlot::Disable();
    ShowLine(false);
}

void ShipInventorySlot::LateUpdate() {
    const auto ship = _shipsController->CurrentShip();
    // With no ship, no id yet or no such mount, the line is left as it is.
    const std::optional<Vector2> spot = ship && !_spotID.empty() ? ship->GetCanvasPosition(_spotID) : std::nullopt;
    if (!spot) {
        return;
    }
    if (std::exchange(_isFirstFrame, false)) {
        // Brings the layout up to date once, so that the first line does not start from a
        // rectangle that is not yet laid out.
        LayoutDriver::UpdateAll();
    }
    ShowLine(!_clone);
    line->Sync(Vector3::FromXY(GetRectTransform().ScreenRect().Center()), *spot);
}

void ShipInventorySlot::OnDestroy() {
    if (line) {
        line->GetGameObject().Destroy();
    }
}

void ShipInventorySlot::ShowLine(bool isShown) {
    if (line) {
        line->GetGameObject().SetActive(isShown);
    }
}

Routine ShipInventorySlot::MoveLineUnder(Ref<Transform> parent) {
    co_await NextFrame();
    line->GetTransform().SetParent(parent, Keep::LocalPose);
    // Taking the slot's index pushes the slot up by one: with the slot at 3, the line gets 3 and
    // the slot 4, and later siblings draw on top.
    line->GetTransform().SetSiblingIndex(GetTransform().SiblingIndex()); // Just behind its slot.
}

} // namespace Corvane::Inventory
