/*
 * Heals the crew of the player's ship while it is in the trigger, and offers it an elite crew
 * through a dialog. The zone offer keeps track of the visitor: entering may open the dialog, and
 * Update heals that same visitor a little each frame. A grant from the dialog fills the crew up
 * and applies a timed effect. Construct must come before Awake, which already reads the settings.
 */
#include "Scripts/Structures/TavernCamp.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Ads/Data/AdsConfig.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Markers/MarkersController.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/StatusEffects/EliteCrewEffect.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/UI/Dialogs/TavernCampDialog.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"

namespace Corvane::Structures {

using namespace Engine;
using StatusEffects::EliteCrewEffect;

namespace {

constexpr float EliteCrewDamageMultiplier = 2.0f;

} // namespace

void TavernCamp::Construct(const Game::GameSettings& gameSettings, Ads::AdService& adService,
                           Units::Data::UnitsRegistry& unitsRegistry, CustomJoystick& joystick,
                           VFX::ReleaseHintService& releaseHintService, Saves::ShipsSave& shipsSave,
                           UISystem::Screens::ScreenManager& screenManager,
                           UISystem::Dialogs::DialogsManager& dialogsManager) {
    _gameSettings = &gameSettings;
    _adService = &adService;
    _unitsRegistry = &unitsRegistry;
    _offer.Construct(joystick, releaseHintService, gameSettings);
    _shipsSave = &shipsSave;
    _screenManager = &screenManager;
    _dialogsManager = &dialogsManager;
}

void TavernCamp::Awake() {
    _offer.Begin({this, &TavernCamp::OpenOffer});
    // With the trigger off, a crewless ship gets neither offer nor healing. This is decided once,
    // by the ship selected at this moment.
    if (_gameSettings->disableTavernForCrewlessShips && IsShipCrewless()) {
        trigger->SetEnabled(false);
    }
}

bool TavernCamp::IsShipCrewless() const {
    const auto ship = _shipsSave->GetSelectedShipData();
    // With no selected ship, or an id that the settings don't know, the model is null and the ship
    // counts as having a crew, so the trigger stays on.
    const Ship::Data::ShipModel* const model = ship ? _gameSettings->GetShipByID(ship->id) : nullptr;
    return model != nullptr && model->IsCrewless();
}

Routine TavernCamp::RegisterMarker() {
    // The game screen and its markers controller must exist by the next frame.
    co_await NextFrame();
    _screenManager->GetScreen<UI::Screens::GameScreen>()->markersController->AddMarker(*this);
}

float TavernCamp::EliteCrewDuration() const {
    // The ads config sets the length of the effect, so it needs an entry for this reward.
    return _adService->Config().lifetimes.At(Ads::RewardType::TavernEliteCrew);
}

bool TavernCamp::HasActiveEliteCrewBuff() const {
    const auto player = _unitsRegistry->GetPlayerController();
    // Without a player this is false, the same as without the effect.
    return player && player->GetStatusEffectsController()->TryGetEffect<EliteCrewEffect>() != nullptr;
}

void TavernCamp::OnTriggerEnter(Collider& other) {
    // Enter must stand first: the other way round, && would skip it for a player who has the
    // effect, and Update would have no visitor to heal.
    if (_offer.Enter(other) && !HasActiveEliteCrewBuff()) {
        _offer.Make();
    }
}

void TavernCamp::Update() {
    const auto player = _offer.Visitor();
    if (!player || player->IsDefeated()) {
        return;
    }
    if (const auto crew = player->unitEntity->crewComponent; crew && !crew->IsFull()) {
        // The rate is a share of full health: at 5 percent and a maximum of 200 it gives 10 health
        // a second, and an empty crew is full after 20 seconds at any frame rate.
        crew->ChangeHealth(Time::DeltaTime() * crew->MaxHealth() * healPercentPerSecond / 100.0f);
    }
}

void TavernCamp::OpenOffer() {
    const auto dialog = _dialogsManager->GetDialog<UI::Dialogs::TavernCampDialog>();
    // The callback is handed over before the dialog shows, so it is in place for the first click.
    dialog->ConfigDialog({this, &TavernCamp::OnEliteCrewGranted});
    dialog->ShowDialog();
}

void TavernCamp::OnEliteCrewGranted() {
    // The grant may come after the ship has left the trigger, so the player is fetched from the
    // registry and not from the offer's visitor.
    const auto player = _unitsRegistry->GetPlayerController();
    if (!player || !player->unitEntity) {
        return;
    }
    // Adds just what is lacking: 50 at 150 of 200. A full crew, or none, skips this step but still
    // gets the effect.
    if (const auto crew = player->unitEntity->crewComponent; crew && !crew->IsFull()) {
        crew->ChangeHealth(crew->MaxHealth() - crew->Health());
    }
    player->GetStatusEffectsController()->ApplyAndSave(
        std::make_shared<EliteCrewEffect>(EliteCrewDuration(), EliteCrewDamageMultiplier),
        RewardCamps::RewardCampType::Tavern);
}

} // namespace Corvane::Structures
