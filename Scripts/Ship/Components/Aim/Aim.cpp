/*
 * Holds what the aim indicators share: finding the ship's health, the per-frame update and the
 * reload fill. Awake finds the health and then calls OnAwake; Init stores the side before SetAim,
 * and from then on LateUpdate drives UpdateAim.
 */
#include "Scripts/Ship/Components/Aim/Aim.h"

#include "Engine/Tween/MaterialTweens.h"
#include "Scripts/Components/Health/HealthComponent.h"
#include "Scripts/Interfaces/IHealthObject.h"
#include "Scripts/Ship/Components/ShipSide.h"

namespace Corvane::Ship::Components {

using namespace Engine;

namespace {

constexpr ShaderProperty ProgressId = "_Progress";
constexpr float FillAtShot = 0.2f;
constexpr float FillBeforeReady = 0.9f;

} // namespace

void Aim::Awake() {
    // The indicator hangs under the ship whose health it watches.
    const auto unit = GetComponentInParent<Interfaces::IHealthObject>();
    _health = unit ? unit->GetHealthComponent() : GetComponentInParent<Corvane::Components::Health::HealthComponent>();
    OnAwake();
}

void Aim::Init(ShipSide& side, Weapon::Cannon& cannon) {
    _side = side;
    SetAim(cannon);
}

// Lifting the suppression shows nothing by itself; the next UpdateAim decides that.
void Aim::SetSuppressed(bool isSuppressed) {
    _isSuppressed = isSuppressed;
    if (isSuppressed) {
        Hide();
    }
}

void Aim::LateUpdate() {
    if (_side && !_isSuppressed) {
        UpdateAim();
    }
}

bool Aim::IsShipDead() const {
    // A ship without a health component counts as alive.
    return _health && _health->IsDead();
}

void Aim::StartFill(Material& material, float seconds) {
    // An older tween would go on writing the same property. The new one stops at 0.9, so only
    // CompleteFill makes the fill full.
    Tweens::Kill(material);
    material.SetFloat(ProgressId, FillAtShot);
    Tweens::MaterialFloat(material, ProgressId, FillBeforeReady, seconds).SetEase(Ease::Linear);
}

void Aim::CompleteFill(Material& material) {
    Tweens::Kill(material); // A revive cuts the reload short.
    material.SetFloat(ProgressId, 1.0f);
}

} // namespace Corvane::Ship::Components
