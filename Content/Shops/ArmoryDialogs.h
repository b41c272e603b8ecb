#pragma once

namespace Engine {
class GameObject;
}

namespace Corvane {
class WeaponPreviewDialog;
}

namespace Corvane::UI::Dialogs {
class WeaponsShopDialog;
class WeaponUpgradePopup;
} // namespace Corvane::UI::Dialogs

namespace Content {

Corvane::UI::Dialogs::WeaponsShopDialog& BuildArmory(Engine::GameObject& object);

/// A sheet over the buttons at the foot of the port's screen.
Corvane::UI::Dialogs::WeaponUpgradePopup& BuildWeaponUpgradePopup(Engine::GameObject& object);

/// Also puts its turntable into the scene, whose PoolManager must list the weapons pool.
Corvane::WeaponPreviewDialog& BuildWeaponPreview(Engine::GameObject& object);

} // namespace Content
