/*
 * Picks a cannon from the player's ship, works out a stronger version of it and lends that out for
 * a rewarded ad. Init gathers the candidates, fixes the loan and puts the stronger cannon on show;
 * OpenOffer presents the loan in a dialog, whose reward leads to Lend and whose other callback
 * leads to Leave. Everything works from _loan, which Init must fill first. The display cannon is
 * borrowed from the weapons pool, and both ways out, Leave and OnDespawn, give it back.
 */
#include "Scripts/Structures/RewardCamps/CannonDealerCamp.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Ads/Data/AdsConfig.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/PoolingSystem/WeaponsPool.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/StatusEffects/TempCannonUpgradeEffect.h"
#include "Scripts/UI/Dialogs/DealerCampDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Structures::RewardCamps {

using namespace Engine;
using Ads::RewardType;
using Corvane::Data::ItemData;

namespace {

constexpr float DisplayScale = 1.5f;

// Branches with no weapon set are skipped, so an empty result means the cannon cannot evolve.
std::vector<const Weapon::Data::CannonModel*> EvolutionsOf(const Weapon::Data::CannonModel& model) {
    std::vector<const Weapon::Data::CannonModel*> evolutions;
    for (const auto& branch : model.evolutionBranches) {
        if (branch.evolvedWeapon != nullptr) {
            evolutions.push_back(branch.evolvedWeapon);
        }
    }
    return evolutions;
}

} // namespace

void CannonDealerCamp::Construct(const Game::GameSettings& gameSettings, Ads::AdService& adService,
                                 Units::Player::PlayerController& playerController, Saves::WeaponsSave& weaponsSave,
                                 Saves::ShipsSave& shipsSave, CustomJoystick& joystick,
                                 VFX::ReleaseHintService& releaseHintService,
                                 UISystem::Dialogs::DialogsManager& dialogsManager) {
    _gameSettings = &gameSettings;
    _adService = &adService;
    _player = playerController;
    _weaponsSave = &weaponsSave;
    _shipsSave = &shipsSave;
    _offer.Construct(joystick, releaseHintService, gameSettings);
    _dialogsManager = &dialogsManager;
}

// With no cannon to improve it answers false before anything is taken from the pool or the
// callback is stored.
bool CannonDealerCamp::Init(const Callback<>& onDespawn) {
    const auto candidates = FindCandidates();
    if (candidates.empty()) {
        return false;
    }
    _loan = MakeLoan(candidates[Random::Index(candidates.size())]);
    ShowDisplayCannon();
    return RewardCamp::Init(onDespawn);
}

std::vector<std::shared_ptr<ItemData>> CannonDealerCamp::FindCandidates() const {
    std::vector<std::shared_ptr<ItemData>> candidates;
    const auto ship = _shipsSave->GetSelectedShipData();
    if (!ship) {
        return candidates;
    }
    // A mount holds only a guid, which is looked up among the owned weapons. A mount with no match
    // is passed over.
    for (const auto& mount : ship->equipment) {
        const auto item = Saves::FindEntry(_weaponsSave->OwnedWeapons(), &ItemData::guid, mount->guid);
        if (!item) {
            continue;
        }
        // The model is looked up by id when it is missing and kept on the shared item, so MakeLoan
        // can read it without a check.
        if (item->model == nullptr) {
            item->model = _gameSettings->GetWeaponByID(item->id);
        }
        const CannonModel* const model = item->model;
        // A cannon qualifies if the added levels fit under its maximum or if it can evolve. With a
        // maximum of 10, level 5 fits exactly; level 6 would reach 11 and needs an evolution.
        if (model != nullptr &&
            (item->level + UpgradeLevels <= model->UpgradeConfig().MaxLevel() || !EvolutionsOf(*model).empty())) {
            candidates.push_back(item);
        }
    }
    return candidates;
}

// Takes only items from FindCandidates: the model must be set, and there must be an evolution when
// the level overshoots, or the random pick would index an empty list.
CannonDealerCamp::Loan CannonDealerCamp::MakeLoan(const std::shared_ptr<ItemData>& item) {
    Loan loan{item, item->model, item->level, item->model, item->level + UpgradeLevels};
    if (const int maxLevel = item->model->UpgradeConfig().MaxLevel(); loan.buffedLevel > maxLevel) {
        const auto evolutions = EvolutionsOf(*item->model);
        loan.buffedModel = evolutions[Random::Index(evolutions.size())];
        // Levels past the maximum carry over to the evolved cannon: level 8 of 10 becomes 13, so
        // the loan is the evolution at level 3.
        loan.buffedLevel -= maxLevel;
    }
    return loan;
}

void CannonDealerCamp::ShowDisplayCannon() {
    billboardIcon->sprite = _loan.buffedModel->icon;
    _displayCannon = weaponsPool->GetFromPool<PoolableObject>(_loan.buffedModel->GetWeaponType());
    Transform& cannon = _displayCannon->GetTransform();
    // The pooled cannon may bring any local pose along, so position, rotation and scale are all
    // set anew under the spawn point.
    cannon.SetParent(cannonSpawnPoint, Keep::LocalPose);
    cannon.SetLocalPosition(Vector3::Zero);
    cannon.SetLocalRotation(Quaternion::Identity);
    cannon.SetLocalScale(Vector3::One * DisplayScale);
}

void CannonDealerCamp::ReturnDisplayCannon() {
    // The exchange empties the field, so the second call does nothing when OnDespawn follows
    // Leave. The pool is told the type from _loan, which must therefore still be the loan the
    // cannon was taken for.
    if (const Ref<PoolableObject> cannon = std::exchange(_displayCannon, nullptr)) {
        weaponsPool->ReturnToPool(*cannon, _loan.buffedModel->GetWeaponType());
        cannon->GetTransform().SetLocalScale(
            Vector3::One); // It left with the shrinking raft's, and a ship may be next.
    }
}

bool CannonDealerCamp::CanOffer() const {
    return _adService->CanShowRV(RewardType::TempCannon);
}

float CannonDealerCamp::LoanSeconds() const {
    return _adService->Config().lifetimes.At(RewardType::TempCannon);
}

void CannonDealerCamp::OpenOffer() {
    // This item only feeds the dialog. It keeps the guid of the player's own cannon but has the
    // lent model and level.
    const auto buffed = std::make_shared<ItemData>(
        ItemData{_loan.buffedModel, _loan.buffedModel->id, _loan.item->guid, _loan.buffedLevel});
    const auto dialog = _dialogsManager->GetDialog<UI::Dialogs::DealerCampDialog>();
    // The loan is copied, since the camp may have left by the time the ad pays.
    dialog->ConfigDialog(_loan.item, buffed, LoanSeconds(), RewardType::TempCannon,
                         {this, [this, loan = _loan] { Lend(loan); }}, {this, &CannonDealerCamp::Leave});
    dialog->ShowDialog();
}

// The effect gets the original model and level beside the lent ones, as they stood when Init made
// the loan. The camp leaves once the effect is applied.
void CannonDealerCamp::Lend(const Loan& loan) {
    _player->GetStatusEffectsController()->ApplyAndSave(
        std::make_shared<StatusEffects::TempCannonUpgradeEffect>(loan.item, *loan.originalModel, loan.originalLevel,
                                                                 *loan.buffedModel, loan.buffedLevel, LoanSeconds(),
                                                                 _player->FireComponent(), *_weaponsSave),
        RewardCampType::CannonDealer);
    Leave();
}

// The cannon goes back before the base runs the despawn callback, while _loan still names its
// type.
void CannonDealerCamp::Leave() {
    ReturnDisplayCannon();
    RewardCamp::Leave();
}

void CannonDealerCamp::OnDespawn() {
    ReturnDisplayCannon();
    RewardCamp::OnDespawn();
}

} // namespace Corvane::Structures::RewardCamps
