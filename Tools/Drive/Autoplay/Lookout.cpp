/*
 * Reads the state of the running game on demand, by searching the scene or asking the scene's
 * container, and returns plain shares, positions and lists. Readings of the ship go through
 * Player(), so a missing or defeated ship gives zeros instead of an error. The one thing kept
 * between calls is the ship that Player() last found; lists are built anew on each call. Enemies
 * and loot are filtered first and then sorted by distance from PlayerPosition().
 */
#include "Tools/Drive/Autoplay/Lookout.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/MapTarget/MapQuestActionHandler.h"
#include "Scripts/Questlines/Corvane/Quests/BoardShipsQuestData.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Weapon/Cannon.h"

namespace Drive::Autoplay::Lookout {

using namespace Engine;
using Corvane::Units::Enemies::EnemyController;

namespace {

// Compares squared distances over the water, which gives the same order without a square root: an
// offset of 3 and 4 counts as 25, whatever the height. Things equally far keep the order they were
// found in. With no ship, distances are measured from the world's origin.
template <class T>
void SortByDistance(std::vector<Ref<T>>& things) {
    const Vector3 from = PlayerPosition();
    std::ranges::stable_sort(things, {}, [from](const Ref<T>& thing) {
        return (thing->GetTransform().Position() - from).Horizontal().SqrMagnitude();
    });
}

} // namespace

Ref<Corvane::Units::Player::PlayerController> Player() {
    // A search walks the whole scene, and every hand asks many times a moment: the one found is kept while it lives.
    static Ref<Corvane::Units::Player::PlayerController> known;
    // A ship that has been switched off is searched for again too, not only one that is gone.
    // While none is found, each call repeats the search.
    if (!known || !known->GetGameObject().IsActiveInHierarchy()) {
        known = FindInScene<Corvane::Units::Player::PlayerController>();
    }
    // A defeated ship stays in the cache but is hidden from callers, who may therefore use
    // unitEntity without testing it.
    return known && known->unitEntity && !known->IsDefeated() ? known : nullptr;
}

Vector3 PlayerPosition() {
    const auto player = Player();
    return player ? player->GetTransform().Position() : Vector3::Zero;
}

float PlayerHealthShare() {
    const auto player = Player();
    if (!player) {
        return 0.0f;
    }
    const auto& health = *player->unitEntity->healthComponent;
    // The floor of 1 keeps a maximum of zero from dividing by zero. 30 of 120 gives 0.25.
    return health.Health() / std::max(health.MaxHealth(), 1.0f);
}

float PlayerCrewShare() {
    const auto player = Player();
    // With no ship at all this also ends in the hull's share, which is then 0.
    if (!player || !player->unitEntity->crewComponent) {
        return PlayerHealthShare();
    }
    const auto& crew = *player->unitEntity->crewComponent;
    return crew.Health() / std::max(crew.MaxHealth(), 1.0f);
}

float PlayerStrengthShare() {
    return std::min(PlayerHealthShare(), PlayerCrewShare());
}

float HoldShare() {
    const auto player = Player();
    // The capacity is tested before it divides, so a ship without a hold, or with one of no size,
    // counts as empty.
    return player && player->hold && player->hold->Capacity() > 0
               ? player->hold->UsedVolume() / static_cast<float>(player->hold->Capacity())
               : 0.0f;
}

int HoldAmount(Corvane::Holding::HoldResourceType type) {
    const auto player = Player();
    return player && player->hold ? player->hold->GetAmount(type) : 0;
}

std::vector<Ref<EnemyController>> Enemies() {
    std::vector<Ref<EnemyController>> enemies = FindAllInScene<EnemyController>();
    // The entity is tested first, because IsDead() is called through it.
    std::erase_if(enemies,
                  [](const Ref<EnemyController>& enemy) { return !enemy->unitEntity || enemy->unitEntity->IsDead(); });
    SortByDistance(enemies);
    return enemies;
}

std::vector<Ref<Corvane::Pickups::PickupObject>> Loot() {
    std::vector<Ref<Corvane::Pickups::PickupObject>> loot = FindAllInScene<Corvane::Pickups::PickupObject>();
    std::erase_if(loot, [](const auto& pickup) { return !pickup->CanConsume(); });
    SortByDistance(loot);
    return loot;
}

Ref<Corvane::Structures::Jetty> HomeJetty() {
    for (const auto& jetty : FindAllInScene<Corvane::Structures::Jetty>()) {
        // The first match in search order wins; null when no jetty has the flag set.
        if (jetty->loadSceneOnDock) {
            return jetty;
        }
    }
    return nullptr;
}

std::vector<Ref<Questlines::Core::QuestHandle>> Quests() {
    std::vector<Ref<Questlines::Core::QuestHandle>> quests;
    for (const auto& runner :
         SceneManager::SceneContainer().Resolve<Questlines::Core::QuestlinesCoordinator>().Runners()) {
        if (runner->IsStarted() && !runner->IsCompleted() && !runner->Questline().HideFromHUD()) {
            // A started runner may still have no current quest, so the list holds no nulls. It
            // keeps the coordinator's order.
            if (const auto quest = runner->CurrentQuest()) {
                quests.push_back(quest);
            }
        }
    }
    return quests;
}

bool IsBoardingWanted() {
    for (const auto& quest : Quests()) {
        // The first active quest alone decides: if it is of another kind, a boarding quest further
        // down the list still gives false.
        if (quest->State() == Questlines::Core::QuestState::Active) {
            return dynamic_cast<const Questlines::Corvane::Quests::BoardShipsQuestData*>(&quest->Data()) != nullptr;
        }
    }
    return false;
}

bool IsForCrews(std::string_view weaponId) {
    return weaponId.starts_with("Grapeshot");
}

std::vector<std::pair<Vector3, float>> FortCircles(float margin) {
    std::vector<std::pair<Vector3, float>> circles;
    for (const auto& fort : FindAllInScene<Corvane::Units::Enemies::Buildings::BuildingEnemyController>()) {
        if (fort->IsBuildingDestroyed()) {
            continue;
        }
        const Vector3 middle = fort->GetTransform().Position();
        float radius = 0.0f;
        for (const auto& gun : fort->GetGameObject().GetComponentsInChildren<Corvane::Weapon::Cannon>()) {
            const auto part = gun->GetGameObject().GetComponentInParent<Corvane::Units::Buildings::BuildingPart>();
            if (part && part->IsAlive() && gun->GetGameObject().IsActiveInHierarchy()) {
                // The furthest reach of the guns still working sets the circle: a gun 10 from the
                // middle with a range of 60 and a margin of 15 gives 85. Guns on destroyed parts
                // or switched off are passed over, so the circle can shrink as a fort is shot up.
                radius = std::max(radius, (gun->GetTransform().Position() - middle).Horizontal().Magnitude() +
                                              gun->Range() + margin);
            }
        }
        // A radius still at zero means that no gun counted, and such a fort gets no circle.
        if (radius > 0.0f) {
            circles.emplace_back(middle, radius);
        }
    }
    return circles;
}

Ref<Transform> QuestTarget(const Questlines::Core::QuestHandle& quest) {
    using Questlines::Corvane::MapTarget::MapQuestActionHandler;
    const auto handler = SceneManager::SceneContainer().TryResolve<MapQuestActionHandler>();
    // A scene without the handler gives null, just as a quest without a target does.
    return handler ? handler->FindTarget(quest.Data()) : nullptr;
}

} // namespace Drive::Autoplay::Lookout
