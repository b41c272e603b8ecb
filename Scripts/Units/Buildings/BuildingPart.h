#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Factions/Faction.h"
#include "Scripts/Units/Buildings/BuildingUnitEntity.h"

namespace PoolingSystem {
class VFXPool;
}

namespace Corvane::Units::Data {
class BuildingModel;
struct BuildingPartModel;
} // namespace Corvane::Units::Data

namespace Corvane::Units::Enemies::Components {
class BuildingFireComponent;
}

namespace Corvane::Units::Buildings {

/// A keep, a tower, a wall or a gate of a fort: a unit that can be shot down, with or without guns.
class BuildingPart final : public Engine::Component {
public:
    Engine::Event<BuildingPart&> OnPartDestroyed;

    Engine::Ref<BuildingUnitEntity> unitEntity;
    Engine::Ref<Enemies::Components::BuildingFireComponent> fireComponent; ///< Empty without a turret.
    const Data::BuildingPartModel* model = nullptr; ///< Without one it is never set up or restored.
    const Data::BuildingModel* buildingModel = nullptr;
    int weaponsLevel = 1;
    bool isCore = false; ///< The whole fort falls with its core.
    PoolingSystem::VFXPool* vfxPool = nullptr;

    void Init(float health, Factions::Faction faction);
    void Restore(float health);
    /// Turns its guns on the target, and fires those that can.
    void SetTarget(Engine::Ref<Engine::Transform> target);

    bool IsAlive() const { return unitEntity && !unitEntity->IsDead(); }
    /// 0 without a building model.
    float BaseHealth() const;

private:
    void OnDestroy() override;

    int PowerLevel() const;
    void Arm();
    void HandleDeath();
};

} // namespace Corvane::Units::Buildings
