/*
 * Declares a step that starts after a delay and works on a slot and a popup that it does not own.
 */
#pragma once

#include "Scripts/Tutorial/Port/Steps/PortTutorialStep.h"

namespace Corvane::Inventory {
class InventorySlot;
}

namespace Corvane::UI::Dialogs {
class WeaponUpgradePopup;
}

namespace Corvane::Tutorial::Port::Steps {

/// Has the player select a mounted weapon and buy its next level.
class WeaponUpgradeTutorialStep final : public PortTutorialStep {
public:
    WeaponUpgradeTutorialStep(Hand::TutorialHand& hand, Engine::RectTransform& container,
                              Inventory::InventorySlot& targetSlot, UI::Dialogs::WeaponUpgradePopup& upgradePopup);

    // The manager hides the hand for this second, then calls Begin.
    float DelayBeforeStart() const override { return 1.0f; }
    void Begin() override;
    void Cleanup() override;

private:
    void HandleTargetSelected();
    void HandleUpgraded();

    Engine::Ref<Inventory::InventorySlot> _targetSlot;
    // Cleanup hides it but does not destroy it.
    Engine::Ref<UI::Dialogs::WeaponUpgradePopup> _upgradePopup;
    // Made by Begin and destroyed by Cleanup; empty outside that span.
    Engine::Ref<Inventory::InventorySlot> _targetClone;
};

} // namespace Corvane::Tutorial::Port::Steps
