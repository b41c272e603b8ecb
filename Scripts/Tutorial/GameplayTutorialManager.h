/*
 * Declares the manager of the first voyage, which ties the scene's objects to the stages of the
 * base class. The public references are used without null checks, so they must be set in the
 * scene, and Construct must have run before the first stage begins. The private methods fall into
 * three groups: the course of a stage, the pointing at pickups and the release hint.
 */
#pragma once

#include "Scripts/Tutorial/BaseTutorialManager.h"

#include <vector>

namespace Analytics {
class AnalyticsWrapper;
}

namespace Corvane {
class TutorialTarget;
}

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Holding {
class Hold;
}

namespace Corvane::Markers {
class AdditionalMarkerTarget;
}

namespace Corvane::Pickups {
class PickupObject;
}

namespace Corvane::Saves {
class ShipsSave;
class TutorialSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::Units::Player::Components {
class PlayerFireComponent;
}

namespace Corvane::VFX {
class ArrowPointer;
}

namespace Engine {
class Container;
class RectTransform;
} // namespace Engine

namespace PoolingSystem {
class VFXPool;
}

namespace Corvane::Tutorial {

class BuoyController;
class StartTutorialConfig;
class TutorialSpawner;

/// The first voyage: steering, shooting, looting and docking, a stage at a time. It counts as done when its last stage
/// begins; the jetty then leads to port.
class GameplayTutorialManager final : public BaseTutorialManager {
public:
    PoolingSystem::VFXPool* fxPool = nullptr;
    Engine::Ref<Holding::Hold> hold;
    Engine::Ref<Units::Player::Components::PlayerFireComponent> fireComponent;
    Engine::Ref<Engine::RectTransform> releaseText;
    /// These four are inactive until their stage.
    Engine::Ref<BuoyController> buoyController;
    Engine::Ref<TutorialTarget> tutorialTarget;
    Engine::Ref<TutorialSpawner> tutorialSpawner;
    Engine::Ref<Engine::GameObject> jetty;

    void Construct(Engine::Container& container, Saves::TutorialSave& tutorialSave, Saves::ShipsSave& shipsSave,
                   Saves::WeaponsSave& weaponsSave, ::Analytics::AnalyticsWrapper& analyticsWrapper,
                   Economy::CurrencyModel& currencyModel);

private:
    void Awake() override;
    void Update() override;
    void OnStageBegin(int stageIndex) override;
    // Empty because FinishVoyage has already saved the progress and paid the reward when the last
    // stage began.
    void OnTutorialComplete() override {}

    const StartTutorialConfig& StartConfig() const;
    void FinishVoyage();
    void SubscribeCurrentStage();
    void UnsubscribeCurrentStage();
    void OnStageCompleted();
    // Ends the stage after a pause, used where a target is destroyed or the last pickup is taken.
    void DelayedComplete();
    Engine::Routine CompleteAfterPause();

    void OnPickupSpawned(Pickups::PickupObject& pickup);
    void OnPickupConsumed(Pickups::PickupObject& pickup);
    void PointAt(Pickups::PickupObject& pickup);
    void SetAdditionalTarget(Pickups::PickupObject& pickup);

    void ShowReleaseHint() const;
    void HideReleaseHint() const;

    Saves::TutorialSave* _tutorialSave = nullptr;
    Saves::ShipsSave* _shipsSave = nullptr;
    Saves::WeaponsSave* _weaponsSave = nullptr;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;

    // Spawned and not yet consumed, oldest first. The last one is the one pointed at.
    std::vector<Engine::Ref<Pickups::PickupObject>> _activePickups;
    // Borrowed from fxPool while pickups are being pointed at, and empty otherwise.
    Engine::Ref<VFX::ArrowPointer> _pickupPointer;
    // Added at run time to the pickup pointed at, and replaced whenever the target changes.
    Engine::Ref<Markers::AdditionalMarkerTarget> _currentPickupTarget;
    // Tells whether the pause before completion is already running.
    Engine::RoutineHandle _completion;
    // The cannon's readiness as of the last Update, kept to notice a change.
    bool _isReleaseVisible = false;
    // Set once and not cleared, so that an early arrival is remembered until its stage begins.
    bool _hasAutopilotFinished = false;
};

} // namespace Corvane::Tutorial
