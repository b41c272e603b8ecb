#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IShipSpawner.h"

#include <array>
#include <vector>

namespace Corvane::Interfaces {
class IUnit;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

namespace Corvane::Zones {
class ZoneSpawner;
}

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::Tutorial::Boarding {

/// Brings out the ships of the boarding lesson when it asks for them, and is their zone unless a zone spawner is set.
class BoardingTutorialSpawner final : public Engine::Component, public Interfaces::IShipSpawner {
public:
    static constexpr int NotOpenEnemy = -1;
    static constexpr int OpenShipCount = 3;
    /// Without a zone spawner a ship appears this far from the camera, on a bearing that falls in open water.
    static constexpr float CameraSpawnDistance = 50.0f;

    const Units::Data::AIUnitModel* cageShipModel = nullptr;
    const Units::Data::AIUnitModel* openShipModel1 = nullptr;
    const Units::Data::AIUnitModel* openShipModel2 = nullptr;
    const Units::Data::AIUnitModel* openShipModel3 = nullptr; ///< Optional: the first one again.
    Engine::Ref<Engine::Transform> cageSpawnPoint;            ///< Optional: the spawner's own.
    Engine::Ref<Zones::ZoneSpawner> zoneSpawner;              ///< Optional. It must spawn nothing itself.
    PoolingSystem::PoolController* enemiesPool = nullptr;
    float returnRadius = 60.0f;

    /// Without a grid, any bearing is taken.
    void Construct(Navigation::Grid::NavigationGrid* navigationGrid);

    Engine::Ref<Units::Enemies::EnemyController> CageEnemy() const { return _cageEnemy; }
    /// The three that are boarded one after the other, each more strictly than the last.
    const std::array<Engine::Ref<Units::Enemies::EnemyController>, OpenShipCount>& OpenEnemies() const {
        return _openEnemies;
    }

    /// Its slot, or NotOpenEnemy.
    int GetOpenEnemyIndex(const Interfaces::IUnit& target) const;
    /// Afloat and alive: the cage ship first, then the open ships by slot.
    std::vector<Engine::Ref<Units::Enemies::EnemyController>> GetActiveEnemies() const;

    void SpawnOpenShip(int index);
    void SpawnCageShip();
    /// An index out of range is ignored.
    void ClearOpenEnemy(int index);

    Engine::Transform& HomeTransform() const override { return GetTransform(); }
    float ReturnRadius() const override { return returnRadius; }
    /// At once, where the spawner stands.
    Engine::Routine GetSafePosition(float radius, Engine::Callback<Engine::Vector3> callback) override;
    bool IsTutorialSpawner() const override { return true; }

private:
    const Units::Data::AIUnitModel* OpenShipModel(int index) const;
    Engine::Vector3 OpenWaterPoint() const;
    Engine::Ref<Units::Enemies::EnemyController> Spawn(const Units::Data::AIUnitModel& model, Engine::Vector3 position,
                                                       Engine::Quaternion rotation);

    std::array<Engine::Ref<Units::Enemies::EnemyController>, OpenShipCount> _openEnemies;
    Engine::Ref<Units::Enemies::EnemyController> _cageEnemy;
    Engine::Ref<Navigation::Grid::NavigationGrid> _navigationGrid;
};

} // namespace Corvane::Tutorial::Boarding
