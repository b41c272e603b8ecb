/*
 * Runs a fort through its whole cycle. Start decides from the save whether it stands or lies in
 * ruins, then sets up each group's parts accordingly. While it stands, Update picks a target and
 * hands it to the parts on two separate timers. Falling parts report to HandlePartDestroyed, which
 * brings down the rest with the core and records the fall once no part is alive. From then on
 * Update only waits for the cooldown to run out, and RestoreBuilding starts the cycle again.
 */
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Factions/Data/FactionsModel.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/BuildingsSave.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Data/BuildingModel.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Enemies/Components/BuildingFireComponent.h"
#include "Scripts/Units/TargetingUtils.h"

namespace Corvane::Units::Enemies::Buildings {

using namespace Engine;
using Units::Buildings::BuildingPart;

namespace {

constexpr float FallbackDetectionRadius = 10.0f;

/// Counts this frame towards the interval, and starts again when that is up.
bool Tick(float& timer, float interval) {
    // Time beyond the interval is dropped: at 0.2 s a frame, an interval of 0.5 s is up at 0.6 s,
    // and counting restarts from 0 rather than 0.1.
    timer += Time::DeltaTime();
    if (timer < interval) {
        return false;
    }
    timer = 0.0f;
    return true;
}

} // namespace

void BuildingEnemyController::Construct(Data::UnitsRegistry& unitsRegistry, Saves::BuildingsSave& buildingsSave,
                                        Questlines::Corvane::GameEventsService& gameEvents,
                                        const Factions::Data::FactionsModel& factionsModel) {
    _unitsRegistry = &unitsRegistry;
    _buildingsSave = &buildingsSave;
    _gameEvents = &gameEvents;
    _factionsModel = &factionsModel;
}

Ref<BuildingPart> BuildingEnemyController::GetCorePart() const {
    for (const BuildingGroup& group : groups) {
        for (const Ref<BuildingPart>& part : group.parts) {
            if (part && part->isCore) {
                return part;
            }
        }
    }
    return nullptr;
}

const Data::BuildingModel* BuildingEnemyController::GetBuildingModel() const {
    if (const auto core = GetCorePart(); core && core->buildingModel != nullptr) {
        return core->buildingModel;
    }
    // This list is filled during Start, so before that only the core can supply a model.
    for (const Ref<BuildingPart>& part : _allParts) {
        if (part && part->buildingModel != nullptr) {
            return part->buildingModel;
        }
    }
    return nullptr;
}

void BuildingEnemyController::Awake() {
    if (groups.empty()) {
        // Done in Awake because Start walks the groups. Inactive parts are included, so that
        // hidden ones belong to the fort too.
        groups.push_back(
            {.groupName = "Default Group", .parts = GetComponentsInChildren<BuildingPart>(Inactive::Include)});
    }
}

void BuildingEnemyController::Start() {
    if (IsRestorable() && _buildingsSave->TryGetDestructionTime(buildingId)) {
        // Settled before the parts are set up, as SetupPart reads the flag to choose between a
        // standing part and a ruin.
        _isBuildingDestroyed = IsCoolingDown();
        if (!_isBuildingDestroyed) {
            _buildingsSave->ClearDestructionTime(buildingId);
        }
    }
    for (const BuildingGroup& group : groups) {
        SetupGroup(group);
    }
}

void BuildingEnemyController::Update() {
    if (_isBuildingDestroyed) {
        if (IsRestorable() && !IsCoolingDown()) {
            RestoreBuilding();
        }
        return;
    }
    if (Tick(_targetUpdateTimer, TargetUpdateInterval)) {
        UpdateTarget();
    }
    // Tick stands first so that its timer runs on even without a target.
    if (Tick(_fireCheckTimer, FireCheckInterval) && _currentTarget) {
        Fire();
    }
}

void BuildingEnemyController::OnDestroy() {
    // A part that outlives this controller would otherwise call back into a destroyed object.
    for (const Ref<BuildingPart>& part : _allParts) {
        if (part) {
            part->OnPartDestroyed.RemoveAll(this);
        }
    }
}

void BuildingEnemyController::SetupGroup(const BuildingGroup& group) {
    // A group that shares health needs its first part as the master of the pool, so without that
    // part the whole group is left out.
    if (group.parts.empty() || (group.shareHealth && !group.parts.front())) {
        return;
    }
    const Ref<BuildingPart>& first = group.parts.front();
    for (const Ref<BuildingPart>& part : group.parts) {
        if (!part) {
            continue;
        }
        _allParts.push_back(part);
        part->Init(HealthOf(*part, group), faction);
        if (group.shareHealth && part != first) {
            // The first part is its own master and keeps its bar; the others draw on its health
            // and show none.
            part->unitEntity->healthComponent->LinkToMaster(*first->unitEntity->healthComponent);
            part->unitEntity->healthComponent->ForceDisableBar();
        }
        SetupPart(*part);
    }
}

void BuildingEnemyController::SetupPart(BuildingPart& part) {
    part.OnPartDestroyed.Add(this, &BuildingEnemyController::HandlePartDestroyed);
    if (!_isBuildingDestroyed) {
        _unitsRegistry->RegisterUnit(*part.unitEntity);
        return;
    }
    // A ruin is not registered, so searches of the registry do not find it as a target.
    part.unitEntity->SilenceDestroy();
    if (part.fireComponent) {
        part.fireComponent->Disable();
    }
}

float BuildingEnemyController::HealthOf(const BuildingPart& part, const BuildingGroup& group) const {
    if (!group.shareHealth) {
        return part.BaseHealth();
    }
    const Ref<BuildingPart> core = GetCorePart();
    // The whole pool, not a share of it: a core of 200 with a multiplier of 1.5 gives every part
    // of the group 300.
    return core ? core->BaseHealth() * group.groupHealthMultiplier : 0.0f;
}

void BuildingEnemyController::UpdateTarget() {
    // The first part may be a ruin by now, and a ruin's body sinks out of the world: a standing part keeps watch.
    const auto lookout = std::ranges::find_if(_allParts, [](const auto& part) { return part && part->IsAlive(); });
    if (lookout == _allParts.end()) {
        return;
    }
    // The lookout decides who is within reach, but the nearest of those is measured from the
    // fort's own position.
    _unitsRegistry->GetUnitsInRadius(*(*lookout)->unitEntity, DetectionRadius(), _targetsBuffer);
    const auto target =
        TargetingUtils::FindNearest(_targetsBuffer, GetTransform().Position(), [this](const UnitEntity& unit) {
            return !unit.IsDead() &&
                   _factionsModel->relationsMatrix(faction, unit.GetFaction()) == Factions::RelationType::Hostile;
        });
    // With no hostile unit in reach the target becomes empty, and Update stops calling Fire.
    _currentTarget = target ? &target->GetTransform() : nullptr;
}

float BuildingEnemyController::DetectionRadius() const {
    const Data::BuildingModel* const model = GetBuildingModel();
    return model != nullptr ? model->detectionRadius : FallbackDetectionRadius;
}

void BuildingEnemyController::Fire() {
    for (const Ref<BuildingPart>& part : _allParts) {
        if (part) {
            part->SetTarget(_currentTarget);
        }
    }
}

void BuildingEnemyController::HandlePartDestroyed(BuildingPart& part) {
    _unitsRegistry->UnregisterUnit(*part.unitEntity);
    // One part felled by the player is enough to credit the player with the fort, whoever destroys
    // the others.
    if (part.unitEntity->IsLastDamageFromPlayer()) {
        _wasDestroyedByPlayer = true;
    }
    if (part.isCore) {
        DestroyEverything();
    }
    if (AreAllPartsDead()) {
        OnBuildingFullyDestroyed();
    }
}

void BuildingEnemyController::DestroyEverything() {
    for (const Ref<BuildingPart>& part : _allParts) {
        // Checked afresh for each part, since an earlier one may have taken linked parts down with
        // it.
        if (part && part->IsAlive()) {
            const auto health = part->unitEntity->healthComponent;
            health->ChangeHealth(-health->MaxHealth());
        }
    }
}

bool BuildingEnemyController::AreAllPartsDead() const {
    return std::ranges::none_of(_allParts, [](const auto& part) { return part && part->IsAlive(); });
}

void BuildingEnemyController::OnBuildingFullyDestroyed() {
    // Felling the core can bring further parts through HandlePartDestroyed before the first call
    // returns, and several of these calls may find all parts dead. Only the first saves the time
    // and raises the event.
    if (std::exchange(_isBuildingDestroyed, true)) {
        return;
    }
    if (IsRestorable()) {
        _buildingsSave->SetDestructionTime(buildingId, Time::UtcNow());
    }
    _gameEvents->RaiseBuildingDestroyed(GetBuildingModel(), _wasDestroyedByPlayer);
}

bool BuildingEnemyController::IsCoolingDown() const {
    const auto destroyedAt = _buildingsSave->TryGetDestructionTime(buildingId);
    // Destroyed at 10:00 with a cooldown of 6 hours, the fort counts as cooling down until just
    // before 16:00. Without a saved time it is not cooling down.
    return destroyedAt && Time::UtcNow() < destroyedAt->AddHours(restoreCooldownHours);
}

void BuildingEnemyController::RestoreBuilding() {
    _isBuildingDestroyed = false;
    _wasDestroyedByPlayer = false;
    _currentTarget = nullptr;
    _buildingsSave->ClearDestructionTime(buildingId);
    for (const BuildingGroup& group : groups) {
        for (const Ref<BuildingPart>& part : group.parts) {
            // Parts that SetupGroup left out were never initialised, so they are not restored
            // either.
            if (!part || std::ranges::find(_allParts, part) == _allParts.end()) {
                continue;
            }
            part->Restore(HealthOf(*part, group));
            if (group.shareHealth && part != group.parts.front()) {
                part->unitEntity->healthComponent->ForceDisableBar();
            }
            // Each part was unregistered when it fell, or never registered if the scene began with
            // a ruin.
            _unitsRegistry->RegisterUnit(*part->unitEntity);
        }
    }
}

} // namespace Corvane::Units::Enemies::Buildings
