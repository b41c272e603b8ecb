#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Factions/Faction.h"

#include <string>
#include <vector>

namespace Corvane::Factions::Data {
class FactionsModel;
}

namespace Corvane::Saves {
class BuildingsSave;
}

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::Units::Buildings {
class BuildingPart;
}

namespace Corvane::Units::Data {
class BuildingModel;
class UnitsRegistry;
} // namespace Corvane::Units::Data

namespace Questlines::Corvane {
class GameEventsService;
}

namespace Corvane::Units::Enemies::Buildings {

/// Parts of a fort that belong together.
struct BuildingGroup {
    std::string groupName;
    /// If so, they have one pool of hit points and one bar, that of the first part, and fall together.
    bool shareHealth = false;
    float groupHealthMultiplier = 1.0f; ///< The size of that pool, in terms of the core's health.
    std::vector<Engine::Ref<Units::Buildings::BuildingPart>> parts;
};

/// A hostile fort. It picks one target for all its guns, falls when its core does, and is rebuilt some hours later,
/// whether or not the game was running in between.
class BuildingEnemyController final : public Engine::Component {
public:
    using BuildingPart = Units::Buildings::BuildingPart;

    std::string buildingId;            ///< Its key in the save.
    float restoreCooldownHours = 0.0f; ///< Without this or an id, a ruin lasts as long as the scene and is not saved.
    std::vector<BuildingGroup> groups; ///< If there are none, all the parts below it make one.
    Factions::Faction faction{};

    void Construct(Data::UnitsRegistry& unitsRegistry, Saves::BuildingsSave& buildingsSave,
                   Questlines::Corvane::GameEventsService& gameEvents,
                   const Factions::Data::FactionsModel& factionsModel);

    /// Empty when no part is the core.
    Engine::Ref<BuildingPart> GetCorePart() const;
    /// The core's, or else the first that a part has; may be null.
    const Data::BuildingModel* GetBuildingModel() const;
    bool IsBuildingDestroyed() const { return _isBuildingDestroyed; }
    const std::vector<Engine::Ref<BuildingPart>>& AllParts() const { return _allParts; }

private:
    static constexpr float TargetUpdateInterval = 0.5f;
    static constexpr float FireCheckInterval = 0.2f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetupGroup(const BuildingGroup& group);
    void SetupPart(BuildingPart& part);
    float HealthOf(const BuildingPart& part, const BuildingGroup& group) const;

    void UpdateTarget();
    float DetectionRadius() const;
    void Fire();

    void HandlePartDestroyed(BuildingPart& part);
    void DestroyEverything();
    bool AreAllPartsDead() const;
    void OnBuildingFullyDestroyed();

    bool IsRestorable() const { return restoreCooldownHours > 0.0f && !buildingId.empty(); }
    bool IsCoolingDown() const;
    void RestoreBuilding();

    Data::UnitsRegistry* _unitsRegistry = nullptr;
    Saves::BuildingsSave* _buildingsSave = nullptr;
    Questlines::Corvane::GameEventsService* _gameEvents = nullptr;
    const Factions::Data::FactionsModel* _factionsModel = nullptr;

    std::vector<Engine::Ref<BuildingPart>> _allParts;
    std::vector<Engine::Ref<UnitEntity>> _targetsBuffer;
    Engine::Ref<Engine::Transform> _currentTarget;
    float _targetUpdateTimer = 0.0f;
    float _fireCheckTimer = 0.0f;
    bool _isBuildingDestroyed = false;
    bool _wasDestroyedByPlayer = false;
};

} // namespace Corvane::Units::Enemies::Buildings
