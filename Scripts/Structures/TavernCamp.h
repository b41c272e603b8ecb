/*
 * Ties together a trigger zone, a marker that can be seen from a distance and an offer made
 * through ZoneOffer. Construct hands over the services and has to run before they are used, Start
 * launches the routine that registers the marker, and the trigger hooks feed the offer as
 * colliders come and go. The component is its own marker target, so position, icon and visibility
 * are answered from its own transform and fields.
 */
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Interfaces/IMarkerTarget.h"
#include "Scripts/Structures/ZoneOffer.h"

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Saves {
class ShipsSave;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Structures {

/// Fills up the crew of a ship inside its trigger, and offers an elite crew for an ad, once in each visit.
class TavernCamp final : public Engine::Component, public Interfaces::IMarkerTarget {
public:
    Engine::Sprite marketIcon;
    Engine::Ref<Engine::Collider> trigger;
    // At 15, an empty crew takes 100 / 15, or about 6.7 seconds, to fill.
    float healPercentPerSecond = 15.0f; ///< Of the whole crew.
    float markerVisibilityRadius = 100.0f;

    void Construct(const Game::GameSettings& gameSettings, Ads::AdService& adService,
                   Units::Data::UnitsRegistry& unitsRegistry, CustomJoystick& joystick,
                   VFX::ReleaseHintService& releaseHintService, Saves::ShipsSave& shipsSave,
                   UISystem::Screens::ScreenManager& screenManager, UISystem::Dialogs::DialogsManager& dialogsManager);

    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    Markers::MarkerType GetMarkerType() const override { return Markers::MarkerType::World; }
    Engine::Sprite GetMarkerIcon() const override { return marketIcon; }
    // The radius is read at each call, so a changed field shows up in the next rule asked for.
    Markers::WorldMarkerRule GetWorldMarkerRule() const override {
        return {.visibilityRadius = markerVisibilityRadius};
    }

    /// Seconds.
    float EliteCrewDuration() const;
    /// Whether the player's ship has an elite crew aboard already, which it is not offered twice.
    bool HasActiveEliteCrewBuff() const;

private:
    void Awake() override;
    void Start() override { StartRoutine(RegisterMarker()); }
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    // The returned ship is not needed here: Exit itself withdraws the offer and forgets the
    // visitor once the last collider has left.
    void OnTriggerExit(Engine::Collider& other) override { _offer.Exit(other); }

    Engine::Routine RegisterMarker();
    bool IsShipCrewless() const;
    void OpenOffer();
    void OnEliteCrewGranted();

    // These services are borrowed, not owned, and null until Construct has run.
    const Game::GameSettings* _gameSettings = nullptr;
    Ads::AdService* _adService = nullptr;
    Units::Data::UnitsRegistry* _unitsRegistry = nullptr;
    Saves::ShipsSave* _shipsSave = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    ZoneOffer _offer;
};

} // namespace Corvane::Structures
