/*
 * Runs one part of a fort from setup through death to restoration. Setup prepares the unit, arms
 * the guns and starts listening for the unit's death; a death silences the guns, plays an effect
 * and is then passed on to the part's own listeners. Restoring revives the same unit and arms it
 * again, but relies on the listener that setup added, so setup must come first.
 */
#include "Scripts/Units/Buildings/BuildingPart.h"

#include "Scripts/Components/Hurtbox.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/Units/Data/BuildingModel.h"
#include "Scripts/Units/Enemies/Components/BuildingFireComponent.h"
#include "Scripts/VFX/PoolableVFX.h"

namespace Corvane::Units::Buildings {

using namespace Engine;

namespace {

constexpr Vector2 BarOffset{0.0f, 120.0f};

} // namespace

void BuildingPart::Init(float health, Factions::Faction faction) {
    if (model == nullptr) {
        return;
    }
    unitEntity->InitBuilding(buildingModel, health, BarOffset, faction, PowerLevel());
    Arm();
    unitEntity->OnDeath.Add(this, &BuildingPart::HandleDeath);
}

void BuildingPart::Restore(float health) {
    if (model == nullptr) {
        return;
    }
    unitEntity->Restore(health);
    unitEntity->healthComponent->SetBuilding(PowerLevel());
    Arm();
}

void BuildingPart::SetTarget(Ref<Transform> target) {
    // A dead part ignores new targets, and so does one without guns.
    if (IsAlive() && fireComponent) {
        fireComponent->SetTarget(target);
        fireComponent->TryShoot();
    }
}

float BuildingPart::BaseHealth() const {
    return buildingModel != nullptr ? buildingModel->baseHealth : 0.0f;
}

void BuildingPart::OnDestroy() {
    if (unitEntity) {
        unitEntity->OnDeath.RemoveAll(this);
    }
}

int BuildingPart::PowerLevel() const {
    // Without a building model the level falls back to 1, whereas the base health falls back to 0.
    return buildingModel != nullptr ? buildingModel->powerLevel : 1;
}

// Enables the guns again because a death disables them. Both callers have checked the model before
// this reads it.
void BuildingPart::Arm() {
    if (fireComponent) {
        fireComponent->SetEnabled(true);
        fireComponent->InitBuildingWeapons(model->defaultWeapons, weaponsLevel, model->attackSector,
                                           GetComponentInChildren<Hurtbox>());
    }
}

void BuildingPart::HandleDeath() {
    if (fireComponent) {
        fireComponent->Disable();
    }
    // No pool, or nothing from it, only skips the effect; the event below is still raised.
    if (const auto effect =
            vfxPool != nullptr ? vfxPool->GetFromPool<VFX::PoolableVFX>(model->destructionVFX) : nullptr) {
        effect->Play(GetTransform().Position(), VFX::PoolableVFX::BaseScale);
    }
    OnPartDestroyed.Raise(*this);
}

} // namespace Corvane::Units::Buildings
