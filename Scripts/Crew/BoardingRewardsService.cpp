/*
 * Rolls the loot of a boarded ship and pays it out, to the player's hold, the currency wallet or
 * the blueprint store. GenerateLootList builds the list shown to the player, and GrantRewards
 * later sends each line on its way. Cargo is stored at once, but currency and blueprints are
 * credited when their icons land, and until then stand in _inFlight as debts. Landing icons and
 * SettleInFlight both pay through Pay, which lowers the debt, so nothing is credited twice.
 */
#include "Scripts/Crew/BoardingRewardsService.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Holding/HoldCurrencyMapping.h"
#include "Scripts/UI/HoldProgress.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BoardingRewards.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Crew {

using namespace Engine;
using Economy::CurrencyType;
using Economy::WeaponBlueprintType;
using UI::Dialogs::LootReward;
using UI::Dialogs::LootRewards;
using UI::Dialogs::LootType;
using Units::Data::BoardingRewards;

namespace {

constexpr int RebalancedTables = 1;
constexpr char RebalancedPrefix[] = "ReworkBalance/";

// Lines are joined by subtype, but boarding loot stays apart from ordinary drops. Two boarding
// rolls of 10 and 5 of one currency become a line of 15, while 7 of it from the drop map keep a
// line of their own.
void Merge(LootRewards& loot, const LootReward& item) {
    const auto earlier = std::ranges::find_if(loot, [&item](const auto& line) {
        return line->subType == item.subType && line->isBoardingLoot == item.isBoardingLoot;
    });
    if (earlier != loot.end()) {
        (*earlier)->amount += item.amount;
    } else {
        loot.push_back(std::make_shared<LootReward>(item));
    }
}

// Each entry is rolled on its own, so one table may yield several rewards or none.
template <class Resource>
void Roll(LootRewards& loot, LootType type, const std::vector<Units::Data::ResourceReward<Resource>>& entries,
          const Economy::ResourceModel<Resource>& wallet) {
    for (const auto& entry : entries) {
        if (Random::Value() <= entry.dropProbability) {
            Merge(loot, {type, entry.type, wallet.GetResourceIcon(entry.type), entry.count, /*isBoardingLoot=*/true});
        }
    }
}

std::optional<Vector3> PositionOf(Ref<Interfaces::IDamageable> unit) {
    return unit ? std::optional(unit->GetTransform().Position()) : std::nullopt;
}

CurrencyType CurrencyOf(const LootReward& reward) {
    return static_cast<CurrencyType>(reward.subType.Number());
}

} // namespace

BoardingRewardsService::BoardingRewardsService(const Game::GameSettings& gameSettings,
                                               Economy::WeaponBlueprintsModel& blueprintsModel,
                                               Economy::CurrencyModel& currencyModel,
                                               UISystem::Screens::ScreenManager& screenManager,
                                               Units::Player::PlayerController& playerController)
    : _blueprintsModel(&blueprintsModel),
      _currencyModel(&currencyModel),
      _screenManager(&screenManager),
      _playerHold(playerController.GetHold()),
      _gameSettings(&gameSettings),
      _camera(Camera::Main()) {}

// The rebalanced twin is found by name: a table called Sloop is looked up as ReworkBalance/Sloop.
// If there is no map or no such entry, the ordinary table is used and a warning logged, so a
// missing twin does not cost the player the loot.
const BoardingRewards* BoardingRewardsService::GetActiveRewards(const Units::Data::AIUnitModel& model) const {
    if (_gameSettings->boardingLootTables != RebalancedTables || model.BoardingRewardsAsset() == nullptr) {
        return model.BoardingRewardsAsset();
    }
    const std::string name = RebalancedPrefix + model.BoardingRewardsAsset()->name;
    if (const auto* const twin = model.boardingDropMap != nullptr ? model.boardingDropMap->GetByName(name) : nullptr) {
        return twin;
    }
    Log::Warning(name + " not found. Using default.");
    return model.BoardingRewardsAsset();
}

LootRewards BoardingRewardsService::GenerateLootList(Ref<Units::Enemies::EnemyController> target) const {
    LootRewards loot;
    const Units::Data::AIUnitModel* const model = target ? target->unitEntity->GetAIUnitModel() : nullptr;
    if (model == nullptr) {
        return loot;
    }
    // Without a table the ship still gives what is in its drop map below.
    if (const BoardingRewards* const table = GetActiveRewards(*model)) {
        Roll(loot, LootType::Currency, table->currencyRewards, *_currencyModel);
        Roll(loot, LootType::Blueprint, table->blueprintRewards, *_blueprintsModel);
    }
    for (const auto& [currency, amount] : target->DropMap()) {
        Merge(loot, {LootType::Currency, currency, _currencyModel->GetResourceIcon(currency), amount,
                     /*isBoardingLoot=*/false});
    }
    return loot;
}

void BoardingRewardsService::GrantRewards(const LootRewards& rewards, Ref<Interfaces::IDamageable> target,
                                          Ref<Interfaces::IDamageable> player) {
    // The target may be gone by the time the dialog is confirmed. The icons and any overflow then
    // start from the player, or from the origin if there is no player either.
    const Vector3 source = PositionOf(target ? target : player).value_or(Vector3::Zero);
    const Route route{_screenManager->GetScreen<UI::Screens::GameScreen>(), source, ToScreen(source),
                      ToScreen(PositionOf(player))};
    for (const auto& reward : rewards) {
        if (reward->amount <= 0) {
            continue;
        }
        if (reward->type == LootType::Blueprint) {
            // Blueprints are sorted out first, because the test below reads the subtype as a
            // currency, which holds only for the other lines.
            GrantBlueprints(*reward, route);
        } else if (const auto cargo = Holding::HoldCurrencyMapping::TryFromPickupCurrency(CurrencyOf(*reward));
                   cargo && _playerHold) {
            GrantCargo(*reward, *cargo, route);
        } else {
            GrantCurrency(*reward, route);
        }
    }
}

Vector3 BoardingRewardsService::ToScreen(std::optional<Vector3> position) const {
    // The camera was cached at construction and may have gone since, so the current main camera
    // stands in. With no camera or no position, the middle of the screen is used.
    const Ref<Camera> camera = _camera ? _camera : Camera::Main();
    if (!camera || !position) {
        return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f, 0.0f};
    }
    const Vector3 point = camera->WorldToScreenPoint(*position);
    return {point.x, point.y, 0.0f};
}

void BoardingRewardsService::GrantCargo(const LootReward& reward, Holding::HoldResourceType type,
                                        const Route& route) const {
    // The hold is filled before the animation, which is for show and has an empty callback, so
    // cargo needs no entry in _inFlight. Of 10 units with 3 overflowing, 7 fly to the hold icon
    // and 3 are spawned in the world at the source.
    const int overflow = _playerHold->TryAddLoot(type, reward.amount);
    if (const int stored = reward.amount - overflow; stored > 0 && route.hud) {
        route.hud->PlayFlyResourceAnimation(stored, route.sourcePoint, route.hud->holdProgress->iconRect->Position(),
                                            reward.icon, {}, CurrencyOf(reward));
    }
    if (overflow > 0) {
        _playerHold->SpawnOverflowLoot(type, overflow, route.source);
    }
}

void BoardingRewardsService::GrantCurrency(const LootReward& reward, const Route& route) {
    // A coin's value is rounded up, so the last one may bring less.
    const Callback<int> credit{this, [this, owed = Owe(reward)](int value) { Pay(*owed, value); }};
    if (route.hud) {
        // The callback may come several times, each with the value of one coin; without a HUD a
        // single call pays the whole amount.
        route.hud->PlayFlyCurrencyAnimation(reward.amount, route.sourcePoint, CurrencyOf(reward), credit);
    } else {
        credit(reward.amount);
    }
}

void BoardingRewardsService::GrantBlueprints(const LootReward& reward, const Route& route) {
    // Pays whatever is still owed on the first call. Later calls, or one after SettleInFlight,
    // find nothing left and do nothing.
    const Callback<> credit{this, [this, owed = Owe(reward)] { Pay(*owed, owed->amount); }};
    if (route.hud) {
        route.hud->PlayFlyResourceAnimation(reward.amount, route.sourcePoint, route.playerPoint, reward.icon, credit);
    } else {
        credit();
    }
}

void BoardingRewardsService::SettleInFlight() {
    // The list is emptied into a temporary before the loop, because Pay erases from _inFlight and
    // would otherwise disturb the iteration. The temporary also keeps each debt alive while it is
    // being paid.
    for (const std::shared_ptr<Owed>& owed : std::exchange(_inFlight, {})) {
        Pay(*owed, owed->amount);
    }
}

std::shared_ptr<BoardingRewardsService::Owed> BoardingRewardsService::Owe(const LootReward& reward) {
    // The debt is shared by the list and the icon's callback, so a payment through either is seen
    // by the other.
    return _inFlight.emplace_back(std::make_shared<Owed>(reward.type, reward.subType, reward.amount));
}

void BoardingRewardsService::Pay(Owed& owed, int value) {
    // Caps the payment at what is left. With 10 owed and coins worth 4, the payments are 4, 4 and
    // 2, and a further coin brings nothing.
    const int paid = std::min(value, owed.amount);
    if (paid <= 0) {
        return;
    }
    owed.amount -= paid;
    // The debt is lowered and dropped before the wallet is told, so a settlement triggered from
    // there cannot pay it again. The list may release its share here, so the caller must hold its
    // own for the lines below.
    std::erase_if(_inFlight, [](const std::shared_ptr<Owed>& flight) { return flight->amount <= 0; });
    if (owed.type == LootType::Blueprint) {
        _blueprintsModel->Add(static_cast<WeaponBlueprintType>(owed.subType.Number()), paid);
    } else {
        _currencyModel->Add(static_cast<CurrencyType>(owed.subType.Number()), paid);
    }
}

} // namespace Corvane::Crew
