#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IShipSpawner.h"
#include "Scripts/Units/Enemies/Waypoints.h"

namespace Corvane::Markers {
class AdditionalMarkerTarget;
}

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace PoolingSystem {
class PoolController;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Tutorial {

/// Brings out the first voyage's one enemy when it is switched on, and has the HUD lead to it.
class TutorialSpawner final : public Engine::Component, public Interfaces::IShipSpawner {
public:
    const Units::Data::AIUnitModel* model = nullptr;
    PoolingSystem::PoolController* enemiesPool = nullptr;
    Units::Enemies::Waypoints waypoints; ///< The ship appears at the last.
    float returnRadius = 80.0f;

    void Construct(UISystem::Screens::ScreenManager& screenManager, Navigation::Grid::NavigationGrid& navigationGrid);

    Engine::Transform& HomeTransform() const override { return GetTransform(); }
    float ReturnRadius() const override { return returnRadius; }
    /// Tries until it finds open water out of sight.
    Engine::Routine GetSafePosition(float radius, Engine::Callback<Engine::Vector3> callback) override;
    bool IsTutorialSpawner() const override { return true; }
    bool IsLootDestructible() const override { return false; }

private:
    void OnEnable() override;

    void HandleShipDeath();

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Engine::Ref<Navigation::Grid::NavigationGrid> _navigationGrid;
    Engine::Ref<Units::Enemies::EnemyController> _ship;
    Engine::Ref<Markers::AdditionalMarkerTarget> _target;
};

} // namespace Corvane::Tutorial
