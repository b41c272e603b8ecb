#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Structures/ZoneOffer.h"

namespace Engine {
class ParticleSystem;
}

namespace Corvane::Structures {
class BlackMarket;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Structures::Smithing {

/// Opens its shop to a ship that comes alongside, and hammers and smokes while the market beside it smelts ore. Its
/// chimney smokes a little while it waits too, which is how it is known from afar.
class Forge final : public Engine::Component {
public:
    Engine::Ref<BlackMarket> blackMarket;
    Engine::Ref<Engine::Transform> hammer; ///< Rests on the anvil, and lifts as it turns about its own x.
    float hammerLiftAngle = -40.0f;        ///< Degrees.
    float blendDuration = 1.0f;            ///< Seconds for one stroke, up or down.
    Engine::Ref<Engine::ParticleSystem> smokeParticle;
    float effectDuration = 4.0f; ///< The shortest spell of work, in seconds.
    float particleFadeTime = 0.3f;
    float idleSmoke = 0.5f; ///< Of the smoke that rises while it smelts, 0 to 1: what rises while it waits.

    void Construct(CustomJoystick& joystick, VFX::ReleaseHintService& releaseHintService,
                   const Game::GameSettings& gameSettings, UISystem::Dialogs::DialogsManager& dialogsManager);

private:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void OpenShop();
    void HandleUnloadStarted();
    Engine::Routine Smith();
    Engine::Routine SwingHammer(float lift);
    void FadeSmoke(float from, float to);

    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    ZoneOffer _offer;
    Engine::RoutineHandle _smithing;
    float _hammerLift = 0.0f; ///< 0..1
    bool _hasPurchased = false;
};

} // namespace Corvane::Structures::Smithing
