#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Interfaces/IMarkerTarget.h"
#include "Scripts/Structures/ZoneOffer.h"
#include "Scripts/Utils/Timer.h"

#include <string>

namespace Corvane::Holding {
class Hold;
}

namespace Corvane::Pickups {
class PickupSpawner;
}

namespace Corvane::Saves {
class MinesSave;
class TimeSave;
} // namespace Corvane::Saves

namespace Corvane::Structures::Smithing::Data {
class MineConfig;
}

namespace Questlines::Corvane {
class GameEventsService;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Bootstrap {
struct BootstrapState;
}

namespace Corvane::Structures::Smithing {

class MineView;

/// An ore mine on the coast. Once bought it digs until its store is full, also while the game is closed, and loads what
/// it has into the hold of a ship inside its trigger.
class Mine final : public Engine::Component, public Interfaces::IMarkerTarget {
public:
    std::string guid; ///< Saves store it.
    const Data::MineConfig* mineConfig = nullptr;
    Engine::Ref<MineView> view;
    float cartAnimationIntervalSeconds =
        5.0f; ///< Of one step of production: above MineView::DeliverySeconds, at most 60.
    Engine::Sprite markerIcon;
    float markerVisibilityRadius = 100.0f;
    float spawnInterval = 0.2f; ///< Seconds between two steps of loading.
    float jumpTime = 0.5f;
    float jumpPower = 5.0f;
    float maxLoadFlightDuration = 2.0f; ///< Seconds in which any stock is loaded.
    float purchaseFillPercent = 0.6f;   ///< How full a mine is when it is bought, 0..1.

    void Construct(Pickups::PickupSpawner& pickupSpawner, Saves::TimeSave& timeSave, Saves::MinesSave& minesSave,
                   const Bootstrap::BootstrapState& bootstrapState,
                   ::Questlines::Corvane::GameEventsService& gameEvents, CustomJoystick& joystick,
                   VFX::ReleaseHintService& releaseHintService, const Game::GameSettings& gameSettings,
                   UISystem::Dialogs::DialogsManager& dialogsManager, UISystem::Screens::ScreenManager& screenManager);

    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    Markers::MarkerType GetMarkerType() const override { return Markers::MarkerType::World; }
    Engine::Sprite GetMarkerIcon() const override { return markerIcon; }
    Markers::WorldMarkerRule GetWorldMarkerRule() const override {
        return {.visibilityRadius = markerVisibilityRadius};
    }

    bool IsOwned() const { return _level >= 0; }
    const Data::MineConfig* Config() const { return mineConfig; }
    /// -1 until it is bought.
    int Level() const { return _level; }
    /// The ore in its store.
    int Accumulated() const { return _accumulated; }

private:
    struct LoadPlan {
        int perPickupAmount = 1;
        int pickupsPerStep = 1;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { Save(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void Load();
    void Save();
    Engine::Routine RegisterMarker();

    void ApplyLevel();
    bool IsFull() const { return _accumulated >= _capacity; }
    void CatchUp(double seconds);
    void Dig();
    void HandleOreDelivered();
    void UpdateBoxes() const;

    void ShowPopup();
    void HandleUpgraded(const std::string& mineGuid);
    void HandlePopupClosed(const std::string& mineGuid);

    Engine::Routine LoadOre(Engine::Ref<Holding::Hold> hold);
    LoadPlan PlanLoading() const;
    bool LoadStep(Holding::Hold& hold, LoadPlan plan);
    void LoadPickup(Holding::Hold& hold, int amount);

    Pickups::PickupSpawner* _pickupSpawner = nullptr;
    Saves::TimeSave* _timeSave = nullptr;
    Saves::MinesSave* _minesSave = nullptr;
    const Bootstrap::BootstrapState* _bootstrapState = nullptr;
    ::Questlines::Corvane::GameEventsService* _gameEvents = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;

    ZoneOffer _offer;
    Engine::RoutineHandle _loading;
    Utils::Timer _productionTimer;
    bool _isLoaded = false; ///< From its record, which it must not overwrite before that.
    bool _isDialogShown = false;
    int _perPickup = 1;
    int _level = -1;
    float _amountPerMinute = 0.0f;
    int _capacity = 0;
    int _accumulated = 0;
    float _oreBuffer = 0.0f; ///< Dug, but not yet a whole unit.
};

} // namespace Corvane::Structures::Smithing
