/*
 * Collects a snapshot of the running game as one JSON object. StateReport walks the Fields table
 * in order, calls each reader with the driver and leaves out values that are null. The readers
 * fetch what they need afresh from the scene, the containers or the engine's globals, and keep
 * nothing between calls. Those that depend on a scene object set nothing when it is absent, so
 * which fields appear varies from scene to scene.
 */
#include "Tools/Drive/StateReport.h"

#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Ship/Data/PlayerShipModel.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Tools/Drive/Driver.h"

namespace Drive {

using namespace Engine;

namespace {

// One row of the table. The reader is a plain function pointer, so a lambda used here cannot
// capture anything; what it needs must come from the driver or from global state.
struct Field {
    std::string_view name;
    Json (*read)(Driver&);
};

// Keeps reports short and steady against tiny differences: 12.34567 becomes 12346 / 1000, which is
// 12.346. Halves round away from zero.
Json RoundToThousandths(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

// Lists each currency of the enum, so one that the player has none of still appears with its
// amount.
Json ReadWallet(Driver&) {
    const auto& wallet = SceneManager::ProjectContainer().Resolve<Corvane::Economy::CurrencyModel>();
    Json amounts;
    for (const auto currency : EnumValues<Corvane::Economy::CurrencyType>) {
        amounts.Set(EnumName(currency), wallet.GetValue(currency));
    }
    return amounts;
}

// The capacity shares one object with the amounts, whose keys are the names of the cargo types.
Json ReadHold(Driver&) {
    Json amounts;
    if (const auto hold = FindInScene<Corvane::Holding::Hold>()) {
        amounts.Set("capacity", hold->Capacity());
        for (const auto& [type, amount] : hold->Amounts()) {
            amounts.Set(EnumName(type), amount);
        }
    }
    return amounts;
}

// Positions and health are rounded to whole numbers here, coarser than the player's own position
// in ReadShip.
Json ReadEnemies(Driver&) {
    Json enemies;
    for (const auto& enemy : FindAllInScene<Corvane::Units::Enemies::EnemyController>()) {
        const Vector3 position = enemy->GetTransform().Position();
        enemies.Push(Json::Members{{"id", enemy->Model()->id},
                                   {"faction", EnumName(enemy->unitEntity->GetFaction())},
                                   {"state", enemy->GetStateMachine()->ActiveStateName()},
                                   {"health", Math::RoundToInt(enemy->GetHealthComponent()->Health())},
                                   {"x", Math::RoundToInt(position.x)},
                                   {"z", Math::RoundToInt(position.z)}});
    }
    return enemies;
}

// Maps each building's id to an array with the health of its parts, in the order of AllParts, so a
// part is known by its index alone.
Json ReadForts(Driver&) {
    Json forts;
    for (const auto& fort : FindAllInScene<Corvane::Units::Enemies::Buildings::BuildingEnemyController>()) {
        Json health;
        for (const auto& part : fort->AllParts()) {
            health.Push(Math::RoundToInt(part->unitEntity->healthComponent->Health()));
        }
        forts.Set(fort->buildingId, std::move(health));
    }
    return forts;
}

Json ReadShipyard(Driver&) {
    Json report;
    if (const auto shipyard = FindInScene<Corvane::Port::ShipsController>()) {
        // Null when the ship on show has no data of the player's; it is then reported as not owned
        // and with 0 cannons, while its id is still given.
        const auto ship = shipyard->TryGetSelectedShipData();
        report.Set("onShow", shipyard->SelectedModel()->id);
        report.Set("owned", ship != nullptr);
        report.Set("cannons", ship ? static_cast<int>(ship->equipment.size()) : 0);
    }
    return report;
}

Json ReadShip(Driver& driver) {
    Json ship;
    // The controller can be there without a ship model. Both are tested before anything is read,
    // since the id below comes from the model.
    if (const auto player = FindInScene<Corvane::Units::Player::PlayerController>(); player && player->GetShipModel()) {
        const Transform& pose = player->GetTransform();
        ship.Set("id", player->GetShipModel()->id);
        // Two numbers, x and z; the height is left out.
        ship.Set("position", Json::Array{RoundToThousandths(pose.Position().x), RoundToThousandths(pose.Position().z)});
        ship.Set("heading", Math::RoundToInt(pose.Forward().Yaw()));
        // The length of the whole velocity vector, so it is never negative and does not tell
        // sailing backwards from forwards.
        ship.Set("speed", RoundToThousandths(player->GetComponent<Rigidbody>()->LinearVelocity().Magnitude()));
        ship.Set("hull", Math::RoundToInt(player->unitEntity->healthComponent->Health()));
        ship.Set("crew", Math::RoundToInt(player->unitEntity->crewComponent->Health()));
        ship.Set("defeated", player->IsDefeated());
        ship.Set("windTo", Math::RoundToInt(driver.Resolve<Corvane::Game::Wind>().Direction().Yaw()));
    }
    return ship;
}

/// The current quest of every questline that has a panel.
Json ReadQuests(Driver& driver) {
    Json quests;
    for (const auto& runner : driver.Resolve<Questlines::Core::QuestlinesCoordinator>().Runners()) {
        const auto quest = runner->CurrentQuest();
        // The quest is tested for null first, because the fields below read through it. Questlines
        // that have not started, are completed or are hidden from the HUD are passed over.
        if (quest && runner->IsStarted() && !runner->IsCompleted() && !runner->Questline().HideFromHUD()) {
            quests.Push(Json::Members{{"questline", runner->Questline().questlineId},
                                      {"id", quest->Data().analyticsId},
                                      {"progress", quest->CurrentProgress()},
                                      {"target", quest->TargetCount()},
                                      {"state", EnumName(quest->State())}});
        }
    }
    return quests;
}

// The order here is the order in which the values are read and set. Lambdas that return something
// other than Json name it as their return type, since the function pointer in Field demands it.
constexpr Field Fields[] = {
    {"scene", [](Driver&) -> Json { return SceneManager::ActiveSceneName(); }},
    {"time", [](Driver& driver) { return RoundToThousandths(driver.GetClock().Elapsed()); }},
    {"errors", [](Driver& driver) -> Json { return driver.ErrorCount(); }},
    {"gameTime", [](Driver&) { return RoundToThousandths(Time::PreciseGameTime()); }},
    {"timeScale", [](Driver&) -> Json { return Time::TimeScale(); }},
    {"wallet", ReadWallet},
    {"hold", ReadHold},
    {"enemies", ReadEnemies},
    {"forts", ReadForts},
    {"shipyard", ReadShipyard},
    {"ship", ReadShip},
    {"quests", ReadQuests},
    {"utc", [](Driver&) -> Json { return Time::UtcNow().ToPlainText(); }},
    {"background", [](Driver&) -> Json { return Runtime::IsPaused(); }},
    {"quitRequested", [](Driver&) -> Json { return Runtime::IsQuitRequested(); }},
};

} // namespace

Json StateReport(Driver& driver) {
    Json report;
    for (const Field& field : Fields) {
        // Only null means that a field does not apply: an error count of 0 or a false flag is
        // still reported.
        if (Json value = field.read(driver); !value.IsNull()) {
            report.Set(field.name, std::move(value));
        }
    }
    return report;
}

} // namespace Drive
