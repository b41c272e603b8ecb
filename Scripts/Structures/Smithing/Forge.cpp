/*
 * Runs the forge's shop offer and its working animation, which do not depend on each other. A ship
 * entering the trigger gets the offer that opens the shop, and a purchase made during the visit is
 * acted on when it leaves. The market's unload event starts Smith, which raises the smoke and
 * swings the hammer until the market is done.
 */
#include "Scripts/Structures/Smithing/Forge.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Structures/BlackMarket.h"
#include "Scripts/UI/Dialogs/ForgeUpgradesShopDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"

namespace Corvane::Structures::Smithing {

using namespace Engine;
using UI::Dialogs::ForgeUpgradesShopDialog;

namespace {

constexpr float CrewRestoreSeconds = 1.0f;

} // namespace

void Forge::Construct(CustomJoystick& joystick, VFX::ReleaseHintService& releaseHintService,
                      const Game::GameSettings& gameSettings, UISystem::Dialogs::DialogsManager& dialogsManager) {
    _offer.Construct(joystick, releaseHintService, gameSettings);
    _dialogsManager = &dialogsManager;
}

void Forge::Awake() {
    smokeParticle->rateMultiplier = idleSmoke;
    smokeParticle->Play();
    _offer.Begin({this, &Forge::OpenShop});
    blackMarket->OnUnloadStarted.Add(this, &Forge::HandleUnloadStarted);
    ForgeUpgradesShopDialog::OnUpgradePurchased().Add(this, [this] { _hasPurchased = true; });
}

void Forge::OnTriggerEnter(Collider& other) {
    if (_offer.Enter(other)) {
        // Only purchases made during this visit should count on the way out.
        _hasPurchased = false;
        _offer.Make();
    }
}

void Forge::OnTriggerExit(Collider& other) {
    const auto player = _offer.Exit(other);
    // The exchange clears the flag as it is read, so one purchase gives one restore.
    if (player && std::exchange(_hasPurchased, false)) {
        player->unitEntity->healthComponent->FlashBar();
        if (const auto crew = player->unitEntity->crewComponent) {
            crew->ApplyPendingRestore(CrewRestoreSeconds);
        }
    }
}

void Forge::OpenShop() {
    _dialogsManager->OpenDialog<ForgeUpgradesShopDialog>();
}

void Forge::HandleUnloadStarted() {
    // An unload that starts during the work needs no second routine: the running one keeps going
    // until the market has unloaded.
    if (!_smithing.IsRunning()) {
        _smithing = StartRoutine(Smith());
    }
}

Routine Forge::Smith() {
    if (!smokeParticle->IsPlaying()) {
        smokeParticle->Play();
    }
    // Starts from the present rate, as the last fade may not have finished.
    FadeSmoke(smokeParticle->rateMultiplier, 1.0f);
    // Time is counted in whole strokes, not measured. With the default 4 seconds and 1 second a
    // stroke, it lifts and drops twice, then goes on while the market is still unloading.
    for (float elapsed = 0.0f; elapsed < effectDuration || !blackMarket->IsUnloaded(); elapsed += blendDuration) {
        co_await SwingHammer(_hammerLift > 0.5f ? 0.0f : 1.0f);
    }
    // An odd number of strokes ends with the hammer raised, so it is laid down before the smoke
    // thins.
    if (_hammerLift > 0.0f) {
        co_await SwingHammer(0.0f);
    }
    FadeSmoke(1.0f, idleSmoke);
}

Routine Forge::SwingHammer(float lift) {
    const float from = _hammerLift;
    for (float time = 0.0f; time < blendDuration;) {
        co_await NextFrame();
        time += Time::DeltaTime();
        _hammerLift = Math::SmoothStep(from, lift, time / blendDuration);
        hammer->SetLocalEulerAngles({_hammerLift * hammerLiftAngle, 0.0f, 0.0f});
    }
    // Set to the exact target, because Smith compares this value to choose the next stroke.
    _hammerLift = lift;
}

void Forge::FadeSmoke(float from, float to) {
    // An earlier fade would otherwise keep writing the same rate.
    Tweens::Kill(smokeParticle);
    Tweens::Between(smokeParticle, from, to, particleFadeTime, [smoke = smokeParticle](float rate) {
        smoke->rateMultiplier = rate;
    }).SetEase(Ease::Linear);
}

} // namespace Corvane::Structures::Smithing
