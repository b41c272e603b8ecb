/*
 * Sets up the ship and its unit entity, keeps the entity in the units registry until it dies, and
 * passes its death on.
 */
#include "Scripts/Tutorial/TutorialTarget.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/ShipUnitEntity.h"

namespace Corvane {

using namespace Engine;

namespace {

constexpr Vector2 HealthBarOffset{0.0f, 150.0f};
constexpr float WreckSeconds = 15.0f;

} // namespace

void TutorialTarget::Init() {
    shipInstance->Init(root);
    unitEntity->InitShip(shipInstance, health, HealthBarOffset, Factions::Faction::Corvane, /*isBoardingEnabled=*/false,
                         /*crewPower=*/0.0f);
    _unitsRegistry->RegisterUnit(*unitEntity);
    unitEntity->OnDeath.Add(this, &TutorialTarget::HandleDeath);
}

void TutorialTarget::HandleDeath() {
    _unitsRegistry->UnregisterUnit(*unitEntity);
    OnDeath.Raise();
    _delayedDeactivateTween.Kill();
    // The wreck stays for 15 seconds of unscaled time, so slowed game time does not lengthen it;
    // killing the earlier tween leaves a single pending call.
    _delayedDeactivateTween =
        Tweens::DelayedCall(this, WreckSeconds, {this, [this] { GetGameObject().SetActive(false); }}).SetUnscaled();
}

} // namespace Corvane
