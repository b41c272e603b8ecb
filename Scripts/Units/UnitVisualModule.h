#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Scripts/Utils/Timer.h"

namespace Corvane::Interfaces {
class IDamageSource;
}

namespace Corvane::Ship {
class ShipController;
}

namespace Sounds {
class AudioManager;
}

namespace Corvane::Units {

/// What is seen and heard of a unit's harm. A whole broadside makes only one hit sound.
class UnitVisualModule final : public Engine::Object {
public:
    UnitVisualModule();

    void Init(Engine::Ref<Sounds::AudioManager> audioManager) { _audioManager = audioManager; }
    void Update();

    void ResetHitSoundThrottle() { _canPlaySound = true; }
    void PlayHitSound(const Interfaces::IDamageSource& source, Engine::Vector3 position, bool isDead);
    void PlayDestroySound(Engine::Vector3 position) const;

    static void UpdateShipDamageVisual(Engine::Ref<Ship::ShipController> shipInstance, float health, float maxHealth);
    /// Strikes the flag and furls the sails.
    static void ApplyBoardingShipVisuals(Engine::Ref<Ship::ShipController> shipInstance);

private:
    static constexpr float HitSoundInterval = 0.4f; ///< Seconds.

    void OnSoundTimerElapsed();

    Engine::Ref<Sounds::AudioManager> _audioManager;
    Utils::Timer _soundTimer{HitSoundInterval};
    bool _canPlaySound = true;
};

} // namespace Corvane::Units
