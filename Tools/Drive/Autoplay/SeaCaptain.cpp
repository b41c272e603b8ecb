#include "Tools/Drive/Autoplay/SeaCaptain.h"

#include "Engine/Core/Enum.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Scripts/Questlines/Corvane/Quests/BoardShipsQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/BuyShipQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/CollectOreQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/DefeatBossQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/DestroyBuildingQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/FillCargoQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/KillEnemiesQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/SmeltOreQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UnlockMineQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UpgradeForgeQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UpgradeMineQuestData.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/StatusEffects/EliteCrewEffect.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Structures/BlackMarket.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Structures/Smithing/Data/MineConfig.h"
#include "Scripts/Structures/Smithing/Mine.h"
#include "Scripts/UI/Shop/Items/ForgeUpgradeItem.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BehaviorModel.h"
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tools/Drive/Autoplay/Armourer.h"
#include "Tools/Drive/Autoplay/FortDetour.h"
#include "Tools/Drive/Autoplay/Gunnery.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Autoplay/Quartermaster.h"
#include "Tools/Drive/Autoplay/Siege.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

#include <functional>

namespace Drive::Autoplay {

using namespace Engine;
using Corvane::Units::Enemies::EnemyController;
using namespace Questlines::Corvane::Quests;

namespace {

/// Within the reach of the first cannons, with room to turn.
constexpr float BroadsideDistance = 24.0f;
/// Within the reach of the first grapeshot.
constexpr float GrapeshotReach = 30.0f;
constexpr float GrapeshotDistance = 20.0f;
/// Metres that double what an enemy's strength is reckoned to cost.
constexpr float WorthSailing = 150.0f;
/// Nearer than this, in metres, an enemy is fought before any other.
constexpr float CloseQuarters = 35.0f;
/// And at a fort, where it would fire on us at our post: as far as the first guns carry.
constexpr float SiegeQuarters = 48.0f;
/// Metres beyond a fort's reach that a ship must lie to be fought without its guns joining in: where we stand to fire.
constexpr float FortClearance = 8.0f + BroadsideDistance;
/// Metres beyond that where a ship under a fort's guns is waited for, and within which of that place the ship lies to.
constexpr float AmbushMargin = 20.0f;
/// Metres out of the way there that another ship is worth.
constexpr float AmbushDetour = 60.0f;
/// Loot further off is left for later, and loot not reached in so many seconds is left for good.
constexpr float LootReach = 70.0f;
constexpr double LootSeconds = 30.0;
/// Hull left, as a share, below which the ship runs for home, to be mended in port before it fights again.
constexpr float RetreatHealth = 0.5f;
/// Its hull left, as a share, below which a foe close by is finished off first, as long as ours is above the other.
constexpr float FinishingHull = 0.3f;
constexpr float LastStandHealth = 0.2f;
/// Metres within which a foe all but sunk is still alongside: two ships that pass broadside to broadside open that
/// much in a few seconds, and one turned for home then is raked from astern by a foe that a broadside would end.
constexpr float FinishingReach = 110.0f;
/// Hull left, as a share, above which a ship that turned for home turns back to finish a foe all but sunk within
/// that reach: well above a last stand, it takes the broadside that answers ours.
constexpr float RallyHealth = 0.35f;
/// Hull left, as a share of its whole, below which the quest's own foe is fought on within that reach whatever comes
/// up in its company: turned from for another of its kind far off, it mends whole before it is come back to.
constexpr float BeatenHull = 0.5f;
/// A boss mends whole in his lair once left: one beaten down this far is fought to our last stand.
constexpr float BossFinishingHull = 0.55f;
/// And one beaten down this far is fought on to our last man: a broadside or two ends him.
constexpr float BossAllButSunk = 0.3f;
/// Of hull and crew, below which a boss is not sailed for; and from how far off, in metres, it is sailed for.
constexpr float BossReadiness = 0.7f;
constexpr float BossApproach = 150.0f;
/// Metres about a boss within which an armed ship is taken for his guard.
constexpr float BossGuardWaters = 200.0f;
/// Metres from a boss beyond which his guard is fought: out of his guns' reach and his lookouts' sight.
constexpr float BossClearance = 110.0f;
/// Hull left, as a share, below which a boss is fought on whatever else comes up.
constexpr float BossHardPressed = 0.75f;
/// Nearer than this to a ship, in metres, another that fights counts as its company.
constexpr float CompanyDistance = 45.0f;
/// Nearer than this, in metres, an armed enemy counts towards the odds of a fight.
constexpr float DangerDistance = 55.0f;
/// Odds, the enemies' strength near by over ours, above which the ship runs for home. No lower than the odds at
/// which the quest's own foe is taken on: below them, the ship would sail up to it and turn for home at its guns.
constexpr float WorstOdds = 1.0f;
/// How much a foe's hull times firepower is reckoned above what it is, in a fight fought out to its end: our balls miss
/// as we come round, and his do not all.
constexpr float FightMargin = 1.2f;
/// Hold filled, as a share, at which the cargo is taken to market.
constexpr float FullHold = 0.85f;
/// Nearer than this, in metres, a ship lies at a mine to load its ore.
constexpr float NearPlace = 25.0f;
/// Within this of the quest's place, an offer to let go of the stick is its own, not another's on the way.
constexpr float OfferReach = 80.0f;
/// Nearer than this, the helm is let go for the jetty to take the ship in.
constexpr float BerthDistance = 12.0f;
/// Seconds spent on an enemy that is still afloat before it is left alone, and for how long.
constexpr double ChaseSeconds = 90.0;
/// Metres a second that a chase is reckoned to close by, on the way to a ship far off.
constexpr float PassageSpeed = 5.0f;
constexpr double ShunSeconds = 180.0;
/// Far enough out of the jetty's reach that it will have the ship back.
constexpr float OffBerthDistance = 40.0f;
/// Within this, a hint to let go of the stick on the way home is the jetty's.
constexpr float JettyReach = 2.0f * OffBerthDistance;
/// A ship that has not made this many metres in so many seconds is taken to be aground, and turns about for a while.
constexpr float AgroundDrift = 3.0f;
constexpr double AgroundSeconds = 12.0;
constexpr double TurnAboutSeconds = 6.0;
/// Degrees from the way home, to either side, of the course that turns a ship aground beyond the world's edge about.
constexpr float AlongTheEdge = 75.0f;
/// An enemy stronger than ours, times this, is not picked on. Strength is hull times guns.
constexpr float Boldness = 0.6f;
/// And for the one that the quest asks for, when it is not to be boarded.
constexpr float QuestBoldness = 1.0f;
/// An enemy that the quest asks for stronger than ours at its whole hull, times this, calls for better guns: what a
/// fight costs of our hull and crew is about its strength over ours.
constexpr float WellArmed = 0.5f;
/// And for one that is to be boarded after: it has to be beaten without sinking it, and then lain against.
constexpr float PrizeBoldness = 0.35f;
/// Hull left, as a share, below which a ship to be boarded is no longer fired on but lain against, for the crews to
/// fight it out.
constexpr float PrizeHull = 0.6f;
/// Of a full crew, below which the ship makes for home: the crew, unlike the hull, mends only in port, and a ship whose
/// crew is gone is lost with its hull whole.
constexpr float RetreatCrew = 0.3f;
/// Of a full crew, below which no fight further off than so many metres is sailed for.
constexpr float SetOutCrew = 0.5f;
constexpr float SetOutDistance = 150.0f;
/// Of a full crew, what a boarding is to leave aboard: enough to sail on with and beat off what comes.
constexpr float BoardingReserve = 0.25f;
/// Seconds at sea after which a quest in port that could not be paid for is tried again.
constexpr double PortRetrySeconds = 300.0;
/// Seconds at sea after which the armory is visited again for better guns, when the purse holds one.
constexpr double ShoppingRetrySeconds = 120.0;
/// Seconds after which a forge's improvement that was tapped but not bought is tapped again, on the same visit.
constexpr double ForgeRetrySeconds = 20.0;
/// Seconds without more ore coming aboard, after which a mine is taken to be dug out for now.
constexpr double OreWaitSeconds = 20.0;

float Distance(const Component& thing) {
    return (thing.GetTransform().Position() - Lookout::PlayerPosition()).Horizontal().Magnitude();
}

float Distance(const Transform& place) {
    return (place.Position() - Lookout::PlayerPosition()).Horizontal().Magnitude();
}

template <class T>
bool Is(const Questlines::Core::QuestHandle& quest) {
    return dynamic_cast<const T*>(&quest.Data()) != nullptr;
}

/// The enemy that the main quest points at, when it is a ship that this one can take on.
Ref<EnemyController> QuestEnemy() {
    for (const auto& quest : Lookout::Quests()) {
        if (const Ref<Transform> target = Lookout::QuestTarget(*quest)) {
            if (const auto enemy = target->GetGameObject().GetComponentInParent<EnemyController>()) {
                return enemy;
            }
        }
    }
    return nullptr;
}

/// What a mine quest asks to be paid at its mine for the next level, in coins and in steel; nothing for another quest,
/// or once the mine is at its top.
std::optional<Corvane::Data::Price> MinePrice(const Questlines::Core::QuestHandle& quest) {
    const Corvane::Structures::Smithing::Data::MineConfig* config = nullptr;
    if (const auto* const unlock = dynamic_cast<const UnlockMineQuestData*>(&quest.Data())) {
        config = unlock->targetMine;
    } else if (const auto* const upgrade = dynamic_cast<const UpgradeMineQuestData*>(&quest.Data())) {
        config = upgrade->targetMine;
    }
    for (const auto& mine : FindAllInScene<Corvane::Structures::Smithing::Mine>()) {
        if (config && mine->Config() == config) {
            const auto next = config->GetLevel(mine->Level() + 1);
            return next ? std::optional(next->price) : std::nullopt;
        }
    }
    return std::nullopt;
}

/// Whether the wallet, with the coins in the hold if they count, pays that price.
bool CanPay(const Corvane::Data::Price& price, bool withHold) {
    using Corvane::Economy::CurrencyType;
    const auto& wallet = SceneManager::ProjectContainer().Resolve<Corvane::Economy::CurrencyModel>();
    const int aboard = withHold ? Lookout::HoldAmount(Corvane::Holding::HoldResourceType::Coins) : 0;
    return wallet.GetValue(CurrencyType::Coins) + aboard >= price.GetOr(CurrencyType::Coins) &&
           wallet.IsEnoughResource(CurrencyType::Steel, price.GetOr(CurrencyType::Steel));
}

/// The coins in the wallet.
int Purse() {
    return SceneManager::ProjectContainer()
        .Resolve<Corvane::Economy::CurrencyModel>()
        .TryGetValue(Corvane::Economy::CurrencyType::Coins)
        .value_or(0);
}

/// The nearest mine that is ours.
Ref<Corvane::Structures::Smithing::Mine> OwnedMine() {
    Ref<Corvane::Structures::Smithing::Mine> nearest;
    for (const auto& mine : FindAllInScene<Corvane::Structures::Smithing::Mine>()) {
        if (mine->IsOwned() && (!nearest || Distance(*mine) < Distance(*nearest))) {
            nearest = mine;
        }
    }
    return nearest;
}

/// Whether a volley now would strike the target, from any side, or for grapeshot from its own side and within its
/// reach. A foe all but sunk is worth any one gun.
bool IsInSights(const EnemyController& target, std::optional<Corvane::Ship::ShipSideType> side = std::nullopt) {
    const auto mark = Mark::Of(target);
    if (!mark) {
        return false;
    }
    const auto& hull = *target.GetHealthComponent();
    const bool isAllButSunk = hull.Health() < Gunnery::AllButSunk * hull.MaxHealth();
    for (const auto type : EnumValues<Corvane::Ship::ShipSideType>) {
        const auto mounted = Lookout::Player()->fireComponent->GetSide(type);
        if (mounted && (!side || (type == *side && Distance(target) < GrapeshotReach)) &&
            Gunnery::IsWorthFiring(*mounted, *mark, isAllButSunk)) {
            return true;
        }
    }
    return false;
}

/// The nearest ship that is beaten but still afloat, whose crew may be boarded.
Ref<EnemyController> BoardablePrize() {
    for (const Ref<EnemyController>& enemy : Lookout::Enemies()) {
        if (enemy->unitEntity->IsBoardable() && !enemy->unitEntity->IsBoarded()) {
            return enemy;
        }
    }
    return nullptr;
}

int Guns(const EnemyController& enemy) {
    int guns = 0;
    for (const auto& side : enemy.Model()->sideWeapons) {
        guns += static_cast<int>(std::ranges::count_if(side.weapons, [](const auto& spot) { return spot.second; }));
    }
    return guns;
}

/// Hull damage a gun deals in a second, at its model's level: what it gives.
float Firepower(const Corvane::Weapon::Data::CannonModel& model) {
    const float damage = model.BaseStats().GetOr(StatsSystem::Data::WeaponStatType::Damage);
    return damage * static_cast<float>(std::max(model.projectilesCount, 1)) / std::max(model.cooldown, 1.0f);
}

/// What a ship with no gun, a rammer, is reckoned to give: a cannon of the first seas.
constexpr float BowFirepower = 10.0f;

/// How far off it fires on us: whatever its hull's sector takes in, and its balls carry as far as they are aimed.
float Reach(const EnemyController& enemy) {
    const auto* const ship = enemy.Model() ? enemy.Model()->shipModel : nullptr;
    return ship ? ship->attackSector.maxDistance : 0.0f;
}

/// Whether it has turned on us, as the way it sails shows: a trader that goes its way fires only when fired on.
bool IsComingForUs(const EnemyController& enemy) {
    const std::string& state = enemy.debugCurrentState;
    return state == "ChaseState" || state == "AttackState" || state == "RamState";
}

/// Whether it makes off from us, or for a hiding place.
bool IsRunning(const EnemyController& enemy) {
    const std::string& state = enemy.debugCurrentState;
    return state == "EscapeState" || state == "HideState";
}

/// Hull times firepower: what a ship can take, times what it gives.
float Strength(const EnemyController& enemy) {
    float firepower = 0.0f;
    for (const auto& side : enemy.Model()->sideWeapons) {
        for (const auto& [spot, model] : side.weapons) {
            firepower += model ? Firepower(*model) : 0.0f;
        }
    }
    return enemy.GetHealthComponent()->Health() * std::max(firepower, BowFirepower);
}

float OurStrength() {
    const auto player = Lookout::Player();
    if (!player) {
        return 0.0f;
    }
    float firepower = 0.0f;
    for (const auto side : EnumValues<Corvane::Ship::ShipSideType>) {
        if (const auto mounted = player->fireComponent->GetSide(side)) {
            for (const auto& cannon : mounted->Cannons()) {
                firepower += cannon->Model() ? Firepower(*cannon->Model()) : 0.0f;
            }
        }
    }
    return player->unitEntity->healthComponent->Health() * std::max(firepower, BowFirepower);
}

/// The side that carries a gun for crews, if any does.
std::optional<Corvane::Ship::ShipSideType> CrewSide() {
    const auto player = Lookout::Player();
    for (const auto side : EnumValues<Corvane::Ship::ShipSideType>) {
        const auto mounted = player ? player->fireComponent->GetSide(side) : nullptr;
        if (mounted && std::ranges::any_of(mounted->Cannons(), [](const auto& cannon) {
                return cannon->Model() && Lookout::IsForCrews(cannon->Model()->id);
            })) {
            return side;
        }
    }
    return std::nullopt;
}

bool IsRammer(const EnemyController& enemy) {
    const auto* const behaviour = enemy.Model() ? enemy.Model()->behaviorModel : nullptr;
    return behaviour && behaviour->behavior == Corvane::Units::Data::BehaviorType::Rammer;
}

/// Whether it fires only once fired on: a trader, a drifter, a guard at anchor, a fisherman.
bool IsPeaceable(const EnemyController& enemy) {
    using Corvane::Units::Data::BehaviorType;
    const auto* const behaviour = enemy.Model() ? enemy.Model()->behaviorModel : nullptr;
    return behaviour && (behaviour->behavior == BehaviorType::Neutral ||
                         behaviour->behavior == BehaviorType::Defensive || behaviour->behavior == BehaviorType::Coward);
}

bool IsBoss(const EnemyController& enemy) {
    return dynamic_cast<const Corvane::Units::Data::BossUnitModel*>(enemy.Model()) != nullptr;
}

/// How many of its hands each of ours is worth in the crews' fight: more in the spirit that a tavern gives.
float CrewWorth() {
    const auto player = Lookout::Player();
    const auto effects = player ? player->unitEntity->statusEffectsController : nullptr;
    const auto* const elite = effects ? effects->TryGetEffect<Corvane::StatusEffects::EliteCrewEffect>() : nullptr;
    return elite && elite->EnemyCrewDamageMultiplier() > 0.0f ? elite->EnemyCrewDamageMultiplier() : 1.0f;
}

/// Whether our crew, lain against it, would take it and keep the reserve: in the crews' fight both sides lose alike,
/// so a prize costs as many of ours as it has hands left, or fewer for a crew in high spirits.
bool CanCarry(const EnemyController& prize) {
    const auto player = Lookout::Player();
    const auto ours = player ? player->unitEntity->crewComponent : nullptr;
    const auto theirs = prize.GetCrewComponent();
    if (!ours || !theirs) {
        return false;
    }
    return ours->Health() - theirs->Health() / CrewWorth() >= BoardingReserve * ours->MaxHealth();
}

/// Whether it sails with a crew, as its crew bar shows: a ship without one cannot be boarded.
bool IsManned(const EnemyController& enemy) {
    const auto crew = enemy.GetCrewComponent();
    return crew && crew->IsActiveAndEnabled() && !crew->IsDead();
}

bool IsBossWanted(const EnemyController& enemy) {
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() != Questlines::Core::QuestState::Active || !Is<DefeatBossQuestData>(*quest)) {
            continue;
        }
        const Ref<Transform> target = Lookout::QuestTarget(*quest);
        return target && target->GetGameObject().GetComponentInParent<EnemyController>().Get() == &enemy;
    }
    return false;
}

/// Its own strength and that of the armed ships that keep close to it and would come for us with it: a trader's
/// escort, a patrol's second ship.
float StrengthInCompany(const EnemyController& enemy) {
    float strength = Strength(enemy);
    const Vector3 position = enemy.GetTransform().Position();
    for (const Ref<EnemyController>& other : Lookout::Enemies()) {
        const auto* const behaviour = other->Model() ? other->Model()->behaviorModel : nullptr;
        using Corvane::Units::Data::BehaviorType;
        const bool isFighter = behaviour && (behaviour->behavior == BehaviorType::Aggressive ||
                                             behaviour->behavior == BehaviorType::Defensive);
        if (other.Get() != &enemy && isFighter && Guns(*other) > 0 && !other->unitEntity->IsBoardable() &&
            (other->GetTransform().Position() - position).Horizontal().Magnitude() < CompanyDistance) {
            strength += Strength(*other);
        }
    }
    return strength;
}

bool IsBeatable(const EnemyController& enemy, float boldness = Boldness) {
    if (IsBoss(enemy)) {
        return IsBossWanted(enemy); // Whatever the odds: it is fought in turns, mending in port between.
    }
    return StrengthInCompany(enemy) < boldness * OurStrength();
}

/// Whether boarding it would count for the quest on the panel: a ship of its kind, with a crew to beat.
bool IsWantedPrize(const EnemyController& enemy) {
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() == Questlines::Core::QuestState::Active) {
            const auto* const boarding = dynamic_cast<const BoardShipsQuestData*>(&quest->Data());
            return boarding && boarding->MatchesTarget(enemy.Model()) && IsManned(enemy);
        }
    }
    return false;
}

/// Whether it is worth the chase: when ships are to be boarded, only those that count for it are, and that our crew
/// can take, as it is or once grapeshot has thinned theirs. A prize is fought only until it is beaten down for the
/// crews: what has to be overcome is the hull that it loses until then.
bool IsPrey(const EnemyController& enemy, float boldness) {
    if (!Lookout::IsBoardingWanted()) {
        return IsBeatable(enemy, boldness);
    }
    return IsWantedPrize(enemy) && IsBeatable(enemy, boldness / (1.0f - PrizeHull)) && (CrewSide() || CanCarry(enemy));
}

/// Whether sinking it, or taking it, counts for the quest on the panel, where that asks for ships of a kind: any ship
/// would do for one that names none.
bool IsQuestFoe(const EnemyController& enemy) {
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() != Questlines::Core::QuestState::Active) {
            continue;
        }
        if (const auto* const kill = dynamic_cast<const KillEnemiesQuestData*>(&quest->Data())) {
            const bool isNamed = !kill->anyEnemy && (kill->targetUnit || kill->targetShipType != ShipType::Boat);
            return isNamed && enemy.Model() && kill->MatchesTarget(*enemy.Model());
        }
        return IsWantedPrize(enemy);
    }
    return false;
}

/// Whether sinking or taking it counts for the quest on the panel: any ship for a quest that names none, and for one
/// that asks for the hold to be filled, whose loot does.
bool CountsForQuest(const EnemyController& enemy) {
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() != Questlines::Core::QuestState::Active) {
            continue;
        }
        if (Is<FillCargoQuestData>(*quest)) {
            return true;
        }
        if (const auto* const kill = dynamic_cast<const KillEnemiesQuestData*>(&quest->Data())) {
            return enemy.Model() && kill->MatchesTarget(*enemy.Model());
        }
        return IsWantedPrize(enemy);
    }
    return false;
}

/// An armed ship other than the boss that keeps his waters and comes for us: it is sunk before he is fought, or the two
/// fire on us together. One that cannot be beaten, or was chased too long, is not waited for.
Ref<EnemyController> BossGuard(const EnemyController& boss, const std::vector<Ref<EnemyController>>& enemies,
                               const std::function<bool(const EnemyController&)>& isShunned,
                               const EnemyController* fought) {
    const Vector3 lair = boss.GetTransform().Position();
    for (const Ref<EnemyController>& enemy : enemies) {
        // A trader or a fisherman that passes by his lair guards nothing.
        const auto* const behaviour = enemy->Model() ? enemy->Model()->behaviorModel : nullptr;
        const bool isGuarding = behaviour && behaviour->behavior == Corvane::Units::Data::BehaviorType::Aggressive &&
                                (enemy->GetTransform().Position() - lair).Horizontal().Magnitude() < BossGuardWaters;
        // One that goes its rounds out of sight is let be: chased, it leads us under the forts.
        // And one already fought is fought on while it stays near: turned from, it fires on our stern.
        const bool isOnUs = IsComingForUs(*enemy) || Distance(*enemy) < DangerDistance ||
                            (enemy.Get() == fought && Distance(*enemy) < 2.0f * DangerDistance);
        if (enemy.Get() != &boss && !IsBoss(*enemy) && Guns(*enemy) > 0 && isGuarding && isOnUs &&
            !enemy->unitEntity->IsBoardable() && IsBeatable(*enemy, QuestBoldness) && !isShunned(*enemy)) {
            return enemy;
        }
    }
    return nullptr;
}

/// The boss that the quest asks for, once the fight with him is joined: he has come out for us, and lies near. Turned
/// from now, for his guard, for loot or for home, he rakes us from astern all the way out of his reach, and mends
/// whole once left: he is fought on, and his guard is answered once he is sunk or we are spent.
Ref<EnemyController> BossAtGrips() {
    const Ref<EnemyController> boss = QuestEnemy();
    return boss && IsBoss(*boss) && IsBossWanted(*boss) && IsComingForUs(*boss) && Distance(*boss) < BossClearance
               ? boss
               : nullptr;
}

/// The nearest market that takes ore, a forge's, where it is smelted into steel.
Ref<Corvane::Structures::BlackMarket> OreMarket() {
    Ref<Corvane::Structures::BlackMarket> nearest;
    for (const auto& market : FindAllInScene<Corvane::Structures::BlackMarket>()) {
        if (std::ranges::find(market->acceptedResources, Corvane::Holding::HoldResourceType::Ore) !=
                market->acceptedResources.end() &&
            (!nearest || Distance(*market) < Distance(*nearest))) {
            nearest = market;
        }
    }
    return nearest;
}

/// Whether the quest on the panel leads to a mine, whose ore comes aboard while the ship lies there, or wants ore
/// smelted, which its own visit sees to: the ore is left to it.
bool IsOreWanted() {
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() == Questlines::Core::QuestState::Active) {
            return Is<CollectOreQuestData>(*quest) || Is<SmeltOreQuestData>(*quest) ||
                   Is<UnlockMineQuestData>(*quest) || Is<UpgradeMineQuestData>(*quest);
        }
    }
    return false;
}

/// Ore in the hold, from a mine or a merchant's hold, brings hunters after us, one after another, for as long as it
/// is aboard: it is smelted at once, unless the quest wants it where it is. Before a boss above all, or they come in
/// while he is fought.
std::optional<std::string> SmeltOreAboard(Helm& helm) {
    const int ore = Lookout::HoldAmount(Corvane::Holding::HoldResourceType::Ore);
    const bool isUnwanted = Armourer::IsBossAhead() || !IsOreWanted();
    const Ref<Corvane::Structures::BlackMarket> market = ore > 0 && isUnwanted ? OreMarket() : nullptr;
    if (!market) {
        return std::nullopt;
    }
    if (Widgets::IsVisible("ReleaseHint") && Distance(*market) < OfferReach) {
        helm.LetGo();
        return fmt::format("lying at the forge's market to smelt {} ore, which brings hunters", ore);
    }
    // Told before the stick moves: that lets the game run on, and a docking that ends then takes us into port.
    std::string sailing = fmt::format(
        "sailing to the forge's market to smelt {} ore, which brings hunters, {:.0f} m off", ore, Distance(*market));
    helm.LandAt(market->GetTransform().Position());
    return sailing;
}

/// The enemies' strength close by over ours: above one, staying is a gamble.
float Odds() {
    float theirs = 0.0f;
    for (const Ref<EnemyController>& enemy : Lookout::Enemies()) {
        if (Distance(*enemy) > DangerDistance) {
            break;
        }
        // The boss that the quest asks for is taken on whatever the odds; its guards still count.
        if (!enemy->unitEntity->IsBoardable() && !IsBossWanted(*enemy)) {
            theirs += Strength(*enemy);
        }
    }
    return theirs / std::max(OurStrength(), 1.0f);
}

/// What a fight with this foe, fought out to its end, is reckoned to leave of our hull, as a share of its whole. Each
/// side's balls take the other's hull at the rate of its firepower, so the one whose hull times firepower is the
/// greater outlasts the other, keeping its hull times one less the other's strength over its own. Whatever keeps it
/// company, or lies close by us, fights on its side; and the reckoning allows for balls that miss.
float HullAfterFight(const EnemyController& foe) {
    const float theirs = std::max(StrengthInCompany(foe), Odds() * OurStrength());
    const float odds = FightMargin * theirs / std::max(OurStrength(), 1.0f);
    return Lookout::PlayerHealthShare() * (1.0f - odds);
}

} // namespace

std::string SeaCaptain::Act() {
    if (!Lookout::Player()) {
        _helm.LetGo();
        return "waiting for the ship to be afloat";
    }
    if (!_purseAtSea) {
        _purseAtSea = Purse();
        // Out of port: a try lost is made good by a gun levelled there, or by a purse that would have paid for one.
        const std::optional<int> price = _armourer->NextLevelPrice();
        if (_armourer->HasLevelled() || !price || *_purseAtSea >= *price) {
            _isBossTryLost = false;
        }
    }
    if (const std::optional<std::string> turning = TurnAboutWhenAground()) {
        return *turning;
    }
    _isLyingAtPlace = false;
    if (std::optional<std::string> answer = AnswerStructure()) {
        _helm.LetGo();
        return *answer;
    }
    if (std::optional<std::string> gate = _gatePilot.AnswerDialog()) {
        return *gate;
    }
    if (Widgets::TapPoint("Close")) {
        _helm.LetGo();
        _driver->Touch().Tap("Close");
        return "closing a dialog that nobody needs";
    }
    const bool shouldGoHome = ShouldGoHome();
    _isSailingToFight = false;
    if (shouldGoHome) {
        return GoHome();
    }
    if (std::optional<std::string> crossing = _gatePilot.Act()) {
        return *crossing;
    }
    if (const Ref<EnemyController> prize = BoardablePrize(); prize && Lookout::IsBoardingWanted()) {
        return Board(*prize);
    }
    if (std::optional<std::string> smelting = SmeltOreAboard(_helm)) {
        return *smelting;
    }
    if (std::optional<std::string> visit = VisitQuestPlace()) {
        return *visit;
    }
    // Loot waits while a fight goes on about it: turned away to sail over it, the ship is raked or rammed from astern.
    // It stays afloat for minutes.
    if (const Ref<Corvane::Pickups::PickupObject> loot =
            IsBeset() || IsRammed() || BossAtGrips() ? nullptr : ChooseLoot()) {
        _helm.SailTo(loot->GetTransform().Position());
        return "collecting loot";
    }
    if (std::optional<std::string> siege = Besiege()) {
        return *siege;
    }
    return Fight();
}

std::optional<std::string> SeaCaptain::TurnAboutWhenAground() {
    const double now = _driver->GetClock().Elapsed();
    const Ref<Corvane::Units::Player::PlayerController> player = Lookout::Player();
    const Vector3 here = player->GetTransform().Position();
    if (now < _turningAboutUntil) {
        _helm.SteerFor(_turnAboutTowards);
        return "turning about, off the shore it ran against";
    }
    // A ship that lies still to be taken in, while its crew boards, or off a fort, is not aground. One that is steered
    // while a jetty or a mine offers to take it in is: its bow is pressed against the shore by the berth.
    // Nor is one that lies at a mine while its ore comes aboard: the mine's hint is gone once its offer is answered.
    const bool isTakenIn = Widgets::IsVisible("ReleaseHint") && !_driver->Touch().IsSteering();
    const bool isMeantToLieStill =
        isTakenIn || _isLyingAtPlace || player->unitEntity->IsBoarded() || _siege.IsLyingTo();
    if (isMeantToLieStill || (here - _lastPosition).Horizontal().Magnitude() > AgroundDrift) {
        _lastPosition = here;
        _lastMovedAt = now;
        return std::nullopt;
    }
    if (now - _lastMovedAt < AgroundSeconds) {
        return std::nullopt;
    }
    _lastMovedAt = now;
    _turningAboutUntil = now + TurnAboutSeconds;
    // Towards either quarter by turns: a bow pressed into a corner may have room to swing one way only.
    const Transform& ship = player->GetTransform();
    const float side = ++_turnAbouts % 2 == 0 ? 1.0f : -1.0f;
    _turnAboutTowards =
        here - ship.Forward().Horizontal() * OffBerthDistance + ship.Right().Horizontal() * (side * OffBerthDistance);
    // Beyond the world's edge the game turns a ship back for home whenever the stick points further out, which drives a
    // bow that an island on the edge holds straight back into it: there it turns along the edge, a little inwards.
    if (const float edge = player->MaxWorldRadius(); edge > 0.0f && _turnAboutTowards.Horizontal().Magnitude() > edge) {
        _turnAboutTowards = here + Turned(-here.Horizontal().Normalized(), side * AlongTheEdge) * OffBerthDistance;
    }
    if (_target) {
        _shunnedUntil[_target.Get()] = now + ShunSeconds; // Whatever it was, it lies the wrong side of the land.
    }
    _helm.SteerFor(_turnAboutTowards);
    return "turning about, off the shore it ran against";
}

/// Whether a quest that can be paid for waits in port: its arrow leads to the jetty, or it is a ship to buy that the
/// purse holds the price of.
bool SeaCaptain::IsQuestInPort() const {
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() != Questlines::Core::QuestState::Active) {
            continue;
        }
        const auto* const ship = dynamic_cast<const BuyShipQuestData*>(&quest->Data());
        if (ship && ship->targetModel) {
            const auto& wallet = SceneManager::ProjectContainer().Resolve<Corvane::Economy::CurrencyModel>();
            // Coins in the hold are the wallet's once the ship is home: a ship saved up for with loot is sailed home
            // for as soon as the two together pay for it, not when the hold is full.
            const bool isForCoins = ship->targetModel->currency == Corvane::Economy::CurrencyType::Coins;
            const int aboard = isForCoins ? Lookout::HoldAmount(Corvane::Holding::HoldResourceType::Coins) : 0;
            // Unless the shipyard turned it down at the last try, and the purse has not grown since.
            const int purse = wallet.TryGetValue(ship->targetModel->currency).value_or(0) + aboard;
            const bool hasGrown = isForCoins && _purseAtSea && purse > *_purseAtSea;
            if (purse >= ship->targetModel->price && (IsWorthRetrying(*quest) || hasGrown)) {
                return true;
            }
            continue;
        }
        const Ref<Transform> target = Lookout::QuestTarget(*quest);
        // The gate's berth is a jetty too, but it is sailed for from sea.
        if (target && target->GetGameObject().GetComponent<Corvane::Structures::Jetty>() &&
            !GatePilot::IsCrossingWanted()) {
            return IsWorthRetrying(*quest);
        }
    }
    return false;
}

bool SeaCaptain::IsWorthRetrying(const Questlines::Core::QuestHandle& quest) const {
    return quest.Data().analyticsId != _quartermaster->Unaffordable() ||
           _driver->GetClock().Elapsed() - _inPortAt > PortRetrySeconds;
}

void SeaCaptain::Arrive() {
    _isRunningForHome = false;
    _isUnderWayForBoss = false;
    _isAtJetty = false;
    _purseAtSea.reset();
    _inPortAt = _driver->GetClock().Elapsed();
}

bool SeaCaptain::ShouldGoHome() {
    // A ship that turned for home keeps on: its hull mends on the way, but only port mends it all.
    // One that is outnumbered makes for home only until it has shaken them off.
    // Unless the foe alongside, or the keep under fire, is all but sunk: turning away would give it time to mend.
    const bool isFoeAlive = _target && !_target->unitEntity->IsDead();
    const bool isFoeAllButSunk =
        isFoeAlive && Distance(*_target) < (IsBoss(*_target) ? BossApproach : FinishingReach) &&
        _target->GetHealthComponent()->Health() <
            (IsBoss(*_target) ? BossFinishingHull : FinishingHull) * _target->GetHealthComponent()->MaxHealth();
    // Or the foe that comes for us would be sunk before he had taken our hull to its last stand, or our crew to its
    // last: turned from, he rakes us from astern all the way out of his reach, and then mends whole. A prize is not
    // reckoned so: what is fought for there is its crew.
    const float crew = Lookout::PlayerCrewShare();
    const float hullAfter = isFoeAlive ? HullAfterFight(*_target) : 0.0f;
    const bool isOutfought = isFoeAlive && !IsBoss(*_target) && !IsWantedPrize(*_target) && IsComingForUs(*_target) &&
                             Distance(*_target) < FinishingReach && hullAfter > LastStandHealth &&
                             crew - (Lookout::PlayerHealthShare() - hullAfter) > RetreatCrew;
    const bool isFoeBeaten = isFoeAllButSunk || isOutfought;
    // Crews are lost and won back in boarding at every turn; before a boss, whose guns cut them down, they count.
    const float strength = Armourer::IsBossAhead() ? Lookout::PlayerStrengthShare() : Lookout::PlayerHealthShare();
    const bool isBossAllButSunk =
        isFoeAllButSunk && IsBoss(*_target) &&
        _target->GetHealthComponent()->Health() < BossAllButSunk * _target->GetHealthComponent()->MaxHealth();
    const bool isFinishing = (isFoeBeaten || _siege.IsKeepBelow(FinishingHull)) &&
                             (strength > LastStandHealth || (isBossAllButSunk && strength > 0.0f));
    // Outside a boss fight the crew counts on its own line: it dwindles at every hit, while the hull mends on the way.
    // Nor is a fight far off set out for with half a crew: what is lost on the way there leaves too few for it. The
    // gate, once open, is sailed for whatever is left.
    const bool isSettingOut = _isSailingToFight && _target && !IsBoss(*_target) && Distance(*_target) > SetOutDistance;
    const bool isCrewSpent =
        (crew < RetreatCrew || (isSettingOut && crew < SetOutCrew)) && !isFinishing && !GatePilot::IsCrossingWanted();
    // The crew, unlike the hull, mends only in port: a boss is sought out with both whole. But one beaten down that
    // has drawn off for his lair is followed while half of both are left: left, he mends whole there.
    const bool isBossBeatenDown =
        isFoeAlive && IsBoss(*_target) &&
        _target->GetHealthComponent()->Health() < BossFinishingHull * _target->GetHealthComponent()->MaxHealth() &&
        Lookout::PlayerStrengthShare() > RetreatHealth;
    // Readiness is judged as the ship sets out for him. Once under way it sails on with what the way there costs, down
    // to where it would be turned back from any fight: the way home and out again runs through the same waters, and
    // costs as much again.
    const bool isSettingOutForBoss = _target && IsBoss(*_target) && Distance(*_target) > BossApproach;
    if (isSettingOutForBoss && Lookout::PlayerStrengthShare() >= BossReadiness) {
        _isUnderWayForBoss = true;
    }
    const bool isUnreadyForBoss = isSettingOutForBoss && Lookout::PlayerStrengthShare() < BossReadiness &&
                                  !isBossBeatenDown && !_isUnderWayForBoss;
    // A boss is fought whatever the odds: what ends a try is our hull or crew. And not at the first half of them: he
    // mends whole soon after he is left, and a ship that turns away is raked from astern all the way out of his reach.
    const bool isBossFight = (_target && IsBoss(*_target) && Distance(*_target) < BossApproach) || BossAtGrips();
    // The gate, once open, is sailed for on what is left of the hull above a last stand, from wherever the ship
    // turned for home: the next sea takes it in whole, and home is as far off as the gate.
    const bool isCrossing = GatePilot::IsCrossingWanted();
    if (isCrossing && Lookout::PlayerHealthShare() > LastStandHealth) {
        _isRunningForHome = false;
    }
    // Nor does the turn for home outlast a foe all but sunk, other than a boss, while our hull and crew are well above
    // their last: it was set as the two passed apart, and once left he mends whole before the next sortie.
    const bool isFinishingOff = isFoeBeaten && !IsBoss(*_target) && Lookout::PlayerHealthShare() > RallyHealth &&
                                crew > RetreatCrew && !isCrossing;
    if (isFinishingOff) {
        _isRunningForHome = false;
    }
    const float retreatAt = isBossFight || isCrossing ? LastStandHealth : RetreatHealth;
    const bool isBattered = strength < retreatAt && !isFinishing;
    const bool isShortHanded = isCrewSpent && !isBossFight;
    if (!_isRunningForHome && (isUnreadyForBoss || isBattered || isShortHanded)) {
        // Told on the way, for whoever reads the log: each is a different fault when it comes too soon.
        _homeFor = isUnreadyForBoss ? "mending before the boss" : isBattered ? "mending" : "a fresh crew";
    }
    _isRunningForHome = _isRunningForHome || isUnreadyForBoss || isBattered || isShortHanded;
    _isUnderWayForBoss = _isUnderWayForBoss && !_isRunningForHome;
    // Outgunned by what the quest asks for, or armed below what this sea sells, with the coins for better guns: they
    // are bought before it is tried. Not while the hold is to be filled: the jetty empties it.
    const auto quest = ActiveQuest();
    const bool isFillingHold = quest && Is<FillCargoQuestData>(*quest);
    const bool isShoppingDue = !isFillingHold && (_isOutgunned || Quartermaster::IsOutdated()) &&
                               _driver->GetClock().Elapsed() - _inPortAt > ShoppingRetrySeconds &&
                               Quartermaster::IsBetterGunAffordable();
    // Coins aboard are banked at home: a mine that the wallet cannot pay for yet is sailed home for once they would.
    const auto minePrice = quest ? MinePrice(*quest) : std::nullopt;
    const bool isMineDueAtHome = minePrice && !CanPay(*minePrice, false) && CanPay(*minePrice, true);
    // One at the jetty's door is not turned away when its market takes the cargo off before the berth does.
    // An errand waits while the boss is at hand: he mends whole soon after he is left, and a try broken off for a
    // purchase is a try lost, with the crew that it cost.
    const Ref<EnemyController> wanted = QuestEnemy();
    const bool isAtBoss = wanted && IsBoss(*wanted) && IsBossWanted(*wanted) && Distance(*wanted) < BossApproach;
    // Coins earned for the boss's next try are taken home once they pay a gun's next level.
    const bool isLevelDue =
        IsEarningForBoss() &&
        CanPay(Corvane::Data::Price{{Corvane::Economy::CurrencyType::Coins, *_armourer->NextLevelPrice()}}, true);
    const bool isErrandDue = !isAtBoss && (Lookout::HoldShare() >= FullHold || IsQuestInPort() || isShoppingDue ||
                                           isMineDueAtHome || isLevelDue);
    if (_isRunningForHome) {
        // As it was set when the ship turned for home.
    } else if (_isAtJetty) {
        _homeFor = "the berth at hand";
    } else if (isFinishingOff) {
        return false; // Neither the odds nor an errand call it off: one more broadside ends it.
    } else if (Odds() > WorstOdds && !isBossFight) {
        _homeFor = "the odds";
    } else if (isErrandDue) {
        _homeFor = Lookout::HoldShare() >= FullHold ? "the market"
                   : isShoppingDue                  ? "better guns"
                   : isLevelDue                     ? "a gun's next level, for the boss"
                                                    : "an errand in port";
    } else {
        return false;
    }
    return true;
}

std::string SeaCaptain::GoHome() {
    const auto jetty = Lookout::HomeJetty();
    if (!jetty) {
        return "looking for the home jetty";
    }
    const Transform& berth = jetty->GetTransform();
    const Vector3 entrance = berth.TransformPoint({0.0f, 0.0f, BerthDistance});
    const float distance = (entrance - Lookout::PlayerPosition()).Horizontal().Magnitude();
    // The jetty's offer to take the ship in; a mine or a market far from it that offers the same is sailed away from.
    const bool isTakenIn = Widgets::IsVisible("ReleaseHint") && distance < JettyReach;
    if (isTakenIn) {
        _helm.LetGo();
    } else if (distance < BerthDistance) {
        _isLeavingBerth = true; // A ship that set out from here must leave before it may come back.
    }
    _isAtJetty = distance < OffBerthDistance && !_isLeavingBerth;
    if (_isLeavingBerth && distance < OffBerthDistance) {
        _helm.SteerFor(berth.TransformPoint({0.0f, 0.0f, 2.0f * OffBerthDistance}));
        return "leaving the berth, to come back to it";
    }
    _isLeavingBerth = false;
    // Round the forts: a ship that runs for home is battered or short-handed already, and a fort's guns fire on
    // whatever sails through their reach.
    if (!isTakenIn) {
        _helm.SailTo(_homeDetour.WayTo(entrance));
    }
    return fmt::format("docking at the home jetty for {}, {:.0f} m from its berth, with the hold {:.0f}% full and the "
                       "hull or crew at {:.0f}%",
                       _homeFor, distance, Lookout::HoldShare() * 100.0f, Lookout::PlayerStrengthShare() * 100.0f);
}

std::optional<std::string> SeaCaptain::AnswerStructure() {
    // A mine is bought or improved when the quest asks for it; whatever else it offers waits.
    const auto quest = ActiveQuest();
    // Only the quest's own: another mine passed on the way offers itself as well, at its own price.
    const Ref<Transform> questMine = quest ? Lookout::QuestTarget(*quest) : nullptr;
    const bool isMineWanted = quest && (Is<UnlockMineQuestData>(*quest) || Is<UpgradeMineQuestData>(*quest)) &&
                              questMine && Distance(*questMine) < OfferReach;
    for (const std::string_view button : {"BuyMine", "UpgradeMine"}) {
        if (isMineWanted && Widgets::TapPoint(button) && Widgets::Named(button).back().isInteractable) {
            _driver->Touch().Tap(button);
            return fmt::format("tapping {} at the mine", button);
        }
    }
    if (Widgets::TapPoint("PurchaseConfirmationPopup/Confirm")) {
        _driver->Touch().Tap("PurchaseConfirmationPopup/Confirm");
        return "confirming a purchase";
    }
    const double now = _driver->GetClock().Elapsed();
    if (const auto* const forge = quest ? dynamic_cast<const UpgradeForgeQuestData*>(&quest->Data()) : nullptr;
        forge && Widgets::IsVisible("ForgeUpgradesShopDialog") &&
        (_forgeTriedAt != quest->CurrentProgress() || now - _forgeTriedTime > ForgeRetrySeconds)) {
        // Once for each level on a visit: what it cannot pay for waits, but a quest for two levels takes both, and a
        // purchase that did not go through is tried again.
        _forgeTriedAt = quest->CurrentProgress();
        _forgeTriedTime = now;
        for (const auto& item : FindAllInScene<Corvane::UI::Shop::Items::ForgeUpgradeItem>()) {
            if (item->Entry().upgradeType == forge->upgradeType && item->button && item->button->IsInteractable()) {
                _driver->Touch().Tap(item->button->GetComponent<RectTransform>()->ScreenRect().Center());
                return "improving the forge's " + std::string(EnumName(forge->upgradeType));
            }
        }
    }
    return std::nullopt;
}

Ref<Questlines::Core::QuestHandle> SeaCaptain::ActiveQuest() {
    for (const auto& quest : Lookout::Quests()) {
        if (quest->State() == Questlines::Core::QuestState::Active) {
            return quest;
        }
    }
    return nullptr;
}

std::optional<std::string> SeaCaptain::VisitQuestPlace() {
    const auto quest = ActiveQuest();
    const Ref<Transform> place = quest ? Lookout::QuestTarget(*quest) : nullptr;
    // Ore to be smelted is fetched from the mine first, when the hold has none, whatever other cargo it carries: it is
    // lost with a sunk ship.
    const double now = _driver->GetClock().Elapsed();
    // Ore, not the share of the hold: coins picked up on the way fill it too, and are not to be smelted.
    const int oreAboard = Lookout::HoldAmount(Corvane::Holding::HoldResourceType::Ore);
    if (std::exchange(_oreAboard, oreAboard) < _oreAboard) {
        _oreCameAt = now;
    }
    // Lying still, the ship is a mark: whatever comes for us with guns is fought off first, the hunters that ore aboard
    // brings above all.
    if (IsBeset()) {
        _oreCameAt = now;
        return std::nullopt;
    }
    if (const Ref<Corvane::Structures::Smithing::Mine> mine =
            quest && Is<SmeltOreQuestData>(*quest) ? OwnedMine() : nullptr) {
        const bool isAtMine = Distance(*mine) < NearPlace;
        // A mine digs a few lumps a minute: once the hold has what the quest still asks for, the ship is off, or it
        // would wait there for a full hold while every lump restarts the wait.
        const int oreWanted = quest->TargetCount() - quest->CurrentProgress();
        if (oreAboard <= 0 || (isAtMine && now - _oreCameAt < OreWaitSeconds && Lookout::HoldShare() < FullHold &&
                               oreAboard < oreWanted)) {
            if (!isAtMine) {
                _oreCameAt = now;
                std::string sailing =
                    fmt::format("sailing to the mine for ore to smelt, {:.0f} m off", Distance(*mine));
                _helm.SailTo(_placeDetour.WayTo(mine->GetTransform().Position()));
                return sailing;
            }
            _helm.LetGo();
            _isLyingAtPlace = true;
            return fmt::format("lying at the mine for ore to smelt, {} of {} aboard", oreAboard, oreWanted);
        }
    }
    // A mine that the wallet cannot pay for waits: the ship is off earning, not lying at it tapping a red price.
    if (const auto minePrice = quest ? MinePrice(*quest) : std::nullopt; minePrice && !CanPay(*minePrice, false)) {
        _visiting = nullptr;
        return std::nullopt;
    }
    if (!place || place->GetGameObject().GetComponentInParent<EnemyController>() ||
        place->GetGameObject().GetComponent<Corvane::Structures::Jetty>() || Is<DestroyBuildingQuestData>(*quest)) {
        _visiting = nullptr;
        return std::nullopt;
    }
    if (_visiting != place) {
        _visiting = place;
        _forgeTriedAt.reset();
    }
    // Read before the stick moves or is let go: either lets the game run on, and a docking at the home jetty that ends
    // then takes us into port, and the place with its sea is gone.
    const std::string what = fmt::format("the {} for {}", place->GetGameObject().Name(), quest->Data().analyticsId);
    // Inside its reach, the stick is let go for it to make its offer; ore is loaded while the ship lies there.
    if ((Widgets::IsVisible("ReleaseHint") && Distance(*place) < OfferReach) ||
        (Is<CollectOreQuestData>(*quest) && Distance(*place) < NearPlace && Lookout::HoldShare() < FullHold)) {
        _helm.LetGo();
        _isLyingAtPlace = true;
        return "lying at " + what;
    }
    std::string sailing = fmt::format("sailing to {}, {:.0f} m off", what, Distance(*place));
    // Round the forts, whose guns fire on whatever sails through their reach: a ship sunk there loses its cargo.
    _helm.SailTo(_placeDetour.WayTo(place->Position()));
    return sailing;
}

std::optional<std::string> SeaCaptain::Besiege() {
    const auto quest = ActiveQuest();
    const Ref<Transform> building =
        quest && Is<DestroyBuildingQuestData>(*quest) ? Lookout::QuestTarget(*quest) : nullptr;
    if (!building) {
        return std::nullopt;
    }
    _fortCircles.clear(); // Its guards are drawn out from under its guns.
    return _siege.Act(building->Position(),
                      [this](const EnemyController& enemy) { return IsBeatable(enemy) && !IsShunned(enemy); });
}

Ref<Corvane::Pickups::PickupObject> SeaCaptain::ChooseLoot() {
    const double now = _driver->GetClock().Elapsed();
    const auto live = Lookout::Loot();
    // Pickups come back from their pool at the same addresses: one that is gone is forgotten, or the next one dropped
    // from the same object would be taken for loot that was sought too long.
    std::erase_if(_lootSeenAt, [&](const auto& seen) {
        return std::ranges::none_of(live, [&](const auto& loot) { return loot.Get() == seen.first; });
    });
    for (const auto& loot : live) {
        if (Distance(*loot) > LootReach) {
            break;
        }
        // Loot that cannot be come at, on a beach or behind a reef, is given up after a while.
        const auto [since, isNew] = _lootSeenAt.try_emplace(loot.Get(), now);
        if (now - since->second < LootSeconds) {
            return loot;
        }
    }
    return nullptr;
}

Ref<EnemyController> SeaCaptain::ChooseTarget() {
    const std::vector<Ref<EnemyController>> enemies = Lookout::Enemies();
    // A ship that lies under a fort's guns is let be: chased there, it is fought with the fort, which mends and outguns
    // us. At the fort that is to be taken, its guards are drawn out and fought as they come out.
    const auto quest = ActiveQuest();
    const bool isBesieging = quest && Is<DestroyBuildingQuestData>(*quest);
    _fortCircles = Lookout::FortCircles(isBesieging ? 0.0f : FortClearance);
    // A ship to be boarded has to be beaten first and then lain against: an easy one is sought out for that.
    const float boldness = Lookout::IsBoardingWanted() ? PrizeBoldness : Boldness;
    // Whoever comes for us with guns is fought first within its own reach, any other close by: it is likely to be
    // firing already. Unless it was fought too long: one that keeps out of reach is left to itself.
    // At a fort, whatever could fire on us from outside its walls' reach is fought first.
    const float closeQuarters = isBesieging ? SiegeQuarters : CloseQuarters;
    // One that is all but sunk is finished first: turned from, it mends, and then two fire on us. Alongside it is
    // kept whatever else is near; further off, no newcomer takes its place.
    const bool isFinishing =
        _target && !_target->unitEntity->IsDead() && !IsWantedPrize(*_target) &&
        _target->GetHealthComponent()->Health() < FinishingHull * _target->GetHealthComponent()->MaxHealth();
    if (isFinishing && !IsBoss(*_target) && Distance(*_target) < CloseQuarters && !IsShunned(*_target)) {
        return _target;
    }
    // The boss is fought alone: his guard is sunk first, unless he is hard pressed already. On the way, what comes for
    // us is outsailed, not fought: every ball it lands costs crew, which only port gives back. One alongside is fought.
    if (const Ref<EnemyController> boss = QuestEnemy();
        boss && IsBoss(*boss) && IsBossWanted(*boss) && (!IsEarningForBoss() || BossAtGrips())) {
        const auto isShunnedHere = [this](const EnemyController& enemy) { return IsShunned(enemy); };
        const bool isFree = !BossAtGrips() && boss->GetHealthComponent()->Health() >
                                                  BossHardPressed * boss->GetHealthComponent()->MaxHealth();
        const Ref<EnemyController> guard = isFree ? BossGuard(*boss, enemies, isShunnedHere, _target.Get()) : nullptr;
        if (guard) {
            return guard;
        }
        // A fight begun on the way is seen through while the foe keeps near: turned from, it follows and rakes us
        // from astern, and one that is only ever answered at close quarters is never sunk.
        const bool isFoughtOnTheWay = _target && _target != boss && !_target->unitEntity->IsDead() &&
                                      !IsBoss(*_target) && (Guns(*_target) > 0 || IsRammer(*_target)) &&
                                      (IsComingForUs(*_target) || !IsPeaceable(*_target));
        if (isFoughtOnTheWay && Distance(*_target) < 2.0f * DangerDistance && IsBeatable(*_target) &&
            !IsShunned(*_target) && Distance(*boss) > BossApproach) {
            return _target;
        }
        // Nor is a rammer that comes for us outsailed: it strikes again and again, and every blow and the crews'
        // brawl that follows it cost men. A trader or an escort that only passes by is let pass: fired on, it and its
        // company fire back, and the crew that it costs is wanted for him.
        const Ref<EnemyController> nearest = enemies.empty() ? nullptr : enemies.front();
        const bool isOnUs = nearest && (IsComingForUs(*nearest) || (Guns(*nearest) > 0 && !IsPeaceable(*nearest)));
        if (nearest && nearest != boss && Distance(*nearest) < CloseQuarters && isOnUs &&
            (Guns(*nearest) > 0 || IsRammer(*nearest)) && IsBeatable(*nearest) && !IsShunned(*nearest) &&
            Distance(*boss) > BossApproach) {
            return nearest;
        }
        return boss;
    }
    const auto isWithinReach = [closeQuarters](const EnemyController& enemy) {
        return Distance(enemy) < (IsComingForUs(enemy) ? std::max(closeQuarters, Reach(enemy)) : closeQuarters);
    };
    // The ships that the quest asks for are taken on at even odds: they are what the sea is sailed for.
    const float questBoldness = Lookout::IsBoardingWanted() ? boldness : QuestBoldness;
    const auto boldnessFor = [&](const EnemyController& enemy) { return IsQuestFoe(enemy) ? questBoldness : boldness; };
    // The armed one we are at grips with is not left for another that comes up: it would mend while we turn away.
    if (_target && !_target->unitEntity->IsDead() && isWithinReach(*_target) && Guns(*_target) > 0 &&
        IsPrey(*_target, boldnessFor(*_target)) && !IsShunned(*_target)) {
        return _target;
    }
    // One that fires on us from the edge of a fort's reach is fought all the same, as long as the fort's own guns do
    // not reach it: turned from, it rakes us on our way. One close by that would fire only once fired on is not on us:
    // unless the quest asks for it, it waits its turn among the rest.
    _fortReach = isBesieging ? _fortCircles : Lookout::FortCircles(0.0f);
    const auto isOnUs = [&](const EnemyController& enemy) {
        return isWithinReach(enemy) && Guns(enemy) > 0 &&
               (IsComingForUs(enemy) || !IsPeaceable(enemy) || CountsForQuest(enemy)) &&
               IsBeatable(enemy, IsQuestFoe(enemy) ? QuestBoldness : Boldness) &&
               (IsComingForUs(enemy) ? !IsShunnedAtClose(enemy) : !IsShunned(enemy));
    };
    if (!isFinishing && !enemies.empty() && isOnUs(*enemies.front())) {
        return enemies.front();
    }
    // A fight once begun is seen through, unless it drags on.
    if (_target && !_target->unitEntity->IsDead() && IsPrey(*_target, boldnessFor(*_target)) && !IsShunned(*_target)) {
        return _target;
    }
    // The quest's own, once beaten down, is fought on while it keeps near, whatever comes up in its company: turned
    // from for another of its kind far off, it mends whole before it is come back to.
    if (_target && !_target->unitEntity->IsDead() && !IsBoss(*_target) && !Lookout::IsBoardingWanted() &&
        IsQuestFoe(*_target) &&
        _target->GetHealthComponent()->Health() < BeatenHull * _target->GetHealthComponent()->MaxHealth() &&
        Distance(*_target) < FinishingReach && Strength(*_target) < questBoldness * OurStrength() &&
        !IsShunned(*_target)) {
        return _target;
    }
    // Of the quest's own, the nearest first. The one that its arrow points at tells whether better guns are wanted.
    const Ref<EnemyController> pointedAt = QuestEnemy();
    // A fight at even odds costs the whole hull and as much of the crew: better guns are wanted well before that.
    const float wholeStrength = OurStrength() / std::max(Lookout::PlayerHealthShare(), 0.1f);
    _isOutgunned = pointedAt && !Lookout::IsBoardingWanted() && !IsBoss(*pointedAt) &&
                   StrengthInCompany(*pointedAt) > WellArmed * wholeStrength;
    _ambush.reset();
    for (const Ref<EnemyController>& enemy : enemies) {
        if (!IsQuestFoe(*enemy) || !IsPrey(*enemy, questBoldness)) {
            continue;
        }
        if (!IsShunned(*enemy)) {
            return enemy;
        }
        // One that goes its rounds under a fort's guns is waited for where they do not reach: it comes out again.
        if (const auto shunned = _shunnedUntil.find(enemy.Get());
            !_ambush && (shunned == _shunnedUntil.end() || shunned->second <= _driver->GetClock().Elapsed())) {
            _ambush = OutsideFortGuns(enemy->GetTransform().Position());
        }
    }
    // A quest for any ship, or another questline's, points at the one it would have.
    if (pointedAt && !_ambush && IsPrey(*pointedAt, questBoldness) && !IsShunned(*pointedAt)) {
        return pointedAt;
    }
    // Otherwise the easiest near by: the weaker the further it is worth sailing; while one of the quest's waits under a
    // fort, only what lies on the way there.
    const auto isOnTheWay = [this](const EnemyController& enemy) {
        if (!_ambush) {
            return true;
        }
        const Vector3 there = enemy.GetTransform().Position();
        const float detour = Distance(enemy) + (*_ambush - there).Horizontal().Magnitude() -
                             (*_ambush - Lookout::PlayerPosition()).Horizontal().Magnitude();
        return detour < AmbushDetour;
    };
    Ref<EnemyController> easiest;
    float easiestCost = Math::Infinity;
    for (const Ref<EnemyController>& enemy : enemies) {
        const float cost = Strength(*enemy) * (1.0f + Distance(*enemy) / WorthSailing);
        if (isOnTheWay(*enemy) && IsPrey(*enemy, boldness) && !IsShunned(*enemy) && cost < easiestCost) {
            easiest = enemy;
            easiestCost = cost;
        }
    }
    return easiest;
}

std::optional<Vector3> SeaCaptain::OutsideFortGuns(const Vector3& position) const {
    for (const auto& [middle, radius] : _fortCircles) {
        const Vector3 out = (position - middle).Horizontal();
        if (out.Magnitude() < radius) {
            return middle + out.Normalized() * (radius + AmbushMargin);
        }
    }
    return std::nullopt;
}

void SeaCaptain::KeepScore(const EnemyController& target) {
    const double now = _driver->GetClock().Elapsed();
    const float hull = target.GetHealthComponent()->Health();
    // The way there is allowed for: one sought out across the sea is not given up before it is reached.
    if (_target != Ref<const EnemyController>(target)) {
        _engagedAt = now;
        _chaseSeconds = ChaseSeconds + Distance(target) / PassageSpeed;
    } else if (hull < _targetHull) {
        // Nor one that our balls still tell on: what is left alone is a fight that stands off or mends out of reach.
        // A rammer strikes and draws off, again and again, and is worn down between.
        _chaseSeconds = std::max(ChaseSeconds, _chaseSeconds - (now - _engagedAt));
        _engagedAt = now;
    }
    _targetHull = hull;
    if (now - _engagedAt > _chaseSeconds) {
        _shunnedUntil[&target] = now + ShunSeconds;
    }
}

bool SeaCaptain::IsShunnedAtClose(const EnemyController& enemy) const {
    const auto shunned = _shunnedUntil.find(&enemy);
    const Vector3 position = enemy.GetTransform().Position();
    return (shunned != _shunnedUntil.end() && shunned->second > _driver->GetClock().Elapsed()) ||
           std::ranges::any_of(_fortReach, [&](const auto& circle) {
               return (position - circle.first).Horizontal().Magnitude() < circle.second;
           });
}

bool SeaCaptain::IsShunned(const EnemyController& enemy) const {
    const auto shunned = _shunnedUntil.find(&enemy);
    return (shunned != _shunnedUntil.end() && shunned->second > _driver->GetClock().Elapsed()) ||
           IsUnderFortGuns(enemy) || (IsBoss(enemy) && IsEarningForBoss());
}

bool SeaCaptain::IsEarningForBoss() const {
    return _isBossTryLost && _armourer->NextLevelPrice() && Armourer::IsBossAhead();
}

bool SeaCaptain::IsBeset() const {
    return std::ranges::any_of(Lookout::Enemies(), [this](const Ref<EnemyController>& enemy) {
        return IsComingForUs(*enemy) && Guns(*enemy) > 0 && Distance(*enemy) < std::max(CloseQuarters, Reach(*enemy)) &&
               IsBeatable(*enemy) && !IsShunned(*enemy);
    });
}

bool SeaCaptain::IsRammed() const {
    return std::ranges::any_of(Lookout::Enemies(), [this](const Ref<EnemyController>& enemy) {
        return IsRammer(*enemy) && IsComingForUs(*enemy) && Distance(*enemy) < DangerDistance && IsBeatable(*enemy) &&
               !IsShunned(*enemy);
    });
}

bool SeaCaptain::IsUnderFortGuns(const EnemyController& enemy) const {
    const Vector3 position = enemy.GetTransform().Position();
    return std::ranges::any_of(_fortCircles, [&](const auto& circle) {
        return (position - circle.first).Horizontal().Magnitude() < circle.second;
    });
}

std::string SeaCaptain::Fight() {
    const Ref<EnemyController> target = ChooseTarget();
    if (!target && _ambush) {
        const float apart = (*_ambush - Lookout::PlayerPosition()).Horizontal().Magnitude();
        if (apart < AmbushMargin) {
            _helm.LetGo();
            return "lying in wait for a ship that the quest asks for, out of a fort's reach";
        }
        _helm.SailTo(*_ambush);
        return fmt::format("sailing to lie in wait for a ship that the quest asks for, {:.0f} m off", apart);
    }
    if (!target) {
        _helm.LetGo();
        return "looking for an enemy to fight";
    }
    if (IsBoss(*target)) {
        _target = target; // Never given up on: it is what the quest asks for.
        return _bossFight.Act(*target);
    }
    KeepScore(*target);
    _target = target;
    _isSailingToFight = true;
    // His guard is drawn off him before it is fought: under his guns the two fire on us together, and a ship that turns
    // for home there is raked by both. Unless he has come out himself, and is fought with it.
    if (const Ref<EnemyController> boss = QuestEnemy();
        boss && IsBoss(*boss) && IsBossWanted(*boss) && !IsComingForUs(*boss) && Distance(*boss) < BossClearance) {
        const Vector3 here = Lookout::PlayerPosition();
        std::string drawing = fmt::format("drawing the {} off the {}, {:.0f} m from him", target->Model()->id,
                                          boss->Model()->id, Distance(*boss));
        _helm.SailTo(here + (here - boss->GetTransform().Position()).Horizontal().Normalized() * BossClearance);
        return drawing;
    }
    const auto& guns = *Lookout::Player()->fireComponent;
    // A ship to be boarded is laid alongside, where the crews meet, once it is weak enough not to sink us there; the
    // guns would only sink it.
    const auto& hull = *target->GetHealthComponent();
    // As it is now: a volley or a touch lets the game run on, and the foe may be gone by then.
    const std::string foe = target->Model()->id;
    const int hullLeft = Math::RoundToInt(hull.Health());
    const float apart = Distance(*target);
    const auto body = target->GetRigidbody();
    const Vector3 velocity = body ? body->LinearVelocity() : Vector3::Zero;
    const auto crewSide = CrewSide();
    // One that comes close and would not count for the quest is no prize: it is sunk like any other. A prize is lain
    // against once our crew would take it and keep its reserve; until then grapeshot thins its crew, or without it the
    // guns beat it down, which costs its crew too. One that runs or hides is not overhauled by laying alongside: it is
    // fired on until it is near.
    const bool isPrize = IsWantedPrize(*target);
    if (isPrize && CanCarry(*target) && (apart < GrapeshotReach || !IsRunning(*target))) {
        _helm.LayAlongside(target->GetTransform());
        return fmt::format("laying alongside the {} ({} hull left), {:.0f} m off, for the crews to fight", foe,
                           hullLeft, apart);
    }
    // With grapeshot, the crew is cut down from the side that carries it, and the hull hardly suffers.
    if (crewSide && isPrize) {
        if (guns.CanShot() && IsInSights(*target, crewSide)) {
            _helm.Fire();
        } else {
            _helm.Engage(target->GetTransform().Position(), velocity, GrapeshotDistance,
                         *crewSide == Corvane::Ship::ShipSideType::Right ? Helm::Broadside::Starboard
                                                                         : Helm::Broadside::Larboard);
        }
        return fmt::format("cutting down the crew of the {} ({} hull left), {:.0f} m off", foe, hullLeft, apart);
    }
    if (guns.CanShot() && IsInSights(*target)) {
        _helm.Fire();
    } else {
        _helm.Engage(target->GetTransform().Position(), velocity, BroadsideDistance);
    }
    return fmt::format("{} {} ({} hull left), {:.0f} m off", isPrize ? "beating, to board," : "fighting", foe, hullLeft,
                       apart);
}

std::string SeaCaptain::Board(const EnemyController& prize) {
    // At the point that a finger reaches: a camp's dialog that opens as we close with the prize may cover the button's
    // edge, and is closed at the next look.
    if (const std::optional<Vector2> button = Widgets::TapPoint("Board")) {
        const std::string what = fmt::format("pressing the board button over the beaten {}", prize.Model()->id);
        _helm.LetGo();
        _driver->Touch().Tap(*button);
        return what;
    }
    std::string closing =
        fmt::format("closing with the beaten {} to board it, {:.0f} m off", prize.Model()->id, Distance(prize));
    _helm.LayAlongside(prize.GetTransform()); // The prize may be gone once the game has run on.
    return closing;
}

} // namespace Drive::Autoplay
