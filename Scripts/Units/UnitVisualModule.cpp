/*
 * Plays the sounds of hits and destruction and passes a ship's damage on to its fire, flag and
 * sails. Hit sounds are throttled by a flag: PlayHitSound clears it, and the timer, driven by
 * Update, sets it again. The owner must therefore call Update regularly, or only the first hit is
 * heard.
 */
#include "Scripts/Units/UnitVisualModule.h"

#include "Scripts/Ship/Components/Flag.h"
#include "Scripts/Ship/Components/SailsVisualizer.h"
#include "Scripts/Ship/Components/ShipDamageVisualizer.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/Weapon/Data/WeaponEffectsSet.h"
#include "Scripts/Weapon/Projectiles/CannonBall.h"

namespace Corvane::Units {

using namespace Engine;

UnitVisualModule::UnitVisualModule() {
    _soundTimer.OnElapsed.Add(this, &UnitVisualModule::OnSoundTimerElapsed);
}

void UnitVisualModule::Update() {
    // The timer advances only while the throttle is closed, so idle time does not count towards
    // the interval.
    if (!_canPlaySound) {
        _soundTimer.Update(false);
    }
}

void UnitVisualModule::PlayHitSound(const Interfaces::IDamageSource& source, Vector3 position, bool isDead) {
    // The exchange comes first, so a call that finds the throttle open closes it even if no sound
    // follows.
    if (!std::exchange(_canPlaySound, false) || isDead || !_audioManager) {
        return;
    }
    const auto* const ball = dynamic_cast<const Weapon::Projectiles::CannonBall*>(&source);
    if (ball == nullptr) {
        return;
    }
    const Weapon::Data::WeaponEffectsSet* const effects = ball->Context().effects;
    if (effects != nullptr && effects->shipHit.sound != nullptr) {
        _audioManager->PlaySound(effects->shipHit.sound, position);
    } else {
        _audioManager->PlayFxSound(Sounds::SoundFxType::Hit, position);
    }
}

void UnitVisualModule::PlayDestroySound(Vector3 position) const {
    if (_audioManager) {
        _audioManager->PlayFxSound(Sounds::SoundFxType::Destroy, position);
    }
}

void UnitVisualModule::UpdateShipDamageVisual(Ref<Ship::ShipController> shipInstance, float health, float maxHealth) {
    if (shipInstance && shipInstance->fireController) {
        // Health 30 of 120 gives a damage of 0.75. A maximum of zero counts as undamaged, which
        // avoids the division.
        shipInstance->fireController->SetBasicShipDamageVisual(
            maxHealth > 0.0f ? Math::Clamp01(1.0f - health / maxHealth) : 0.0f);
    }
}

void UnitVisualModule::ApplyBoardingShipVisuals(Ref<Ship::ShipController> shipInstance) {
    if (!shipInstance) {
        return;
    }
    if (shipInstance->flag) {
        shipInstance->flag->DropFlag();
    }
    if (shipInstance->sailsController) {
        shipInstance->sailsController->ApplyMovement(false, 0.0f);
    }
}

void UnitVisualModule::OnSoundTimerElapsed() {
    // Readies the timer for the next closed interval.
    _soundTimer.Reset();
    _canPlaySound = true;
}

} // namespace Corvane::Units
