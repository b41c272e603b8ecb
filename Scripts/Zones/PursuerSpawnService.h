#pragma once

#include "Engine/Scene/Container.h"
#include "Scripts/Interfaces/IShipSpawner.h"
#include "Scripts/Utils/Timer.h"

namespace Corvane::Game {
class CoroutineRunner;
}

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

namespace Corvane::Units::Data {
class AIUnitModel;
class UnitsRegistry;
} // namespace Corvane::Units::Data

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::Zones::Data {
class PursuerSpawnConfig;
}

namespace Corvane::Holding {
enum class HoldResourceType;
}

namespace Corvane::Zones {

/// While the player's hold carries ore, sends hunters from just beyond the edge of the screen: the more ore, the
/// stronger. Their home is wherever the player is. The scene's root calls Init once, and Update in every frame.
class PursuerSpawnService final : public Engine::Object, public Interfaces::IShipSpawner, public Engine::IDisposable {
public:
    PursuerSpawnService(const Data::PursuerSpawnConfig& config, Units::Player::PlayerController& playerController,
                        const Units::Data::UnitsRegistry& unitsRegistry,
                        Navigation::Grid::NavigationGrid& navigationGrid, Game::CoroutineRunner& coroutineRunner);

    void Init();
    void Update();
    void Dispose() override;

    Engine::Transform& HomeTransform() const override;
    float ReturnRadius() const override { return Engine::Math::Infinity; }
    Engine::Routine GetSafePosition(float radius, Engine::Callback<Engine::Vector3> callback) override;

private:
    int OreAboard() const;
    void HandleAmountChanged(Holding::HoldResourceType type, int amount);
    void SpawnPursuer();
    /// When it finds no open water it answers the centre.
    Engine::Routine FindOffscreenPoint(Engine::Vector3 center, Engine::Callback<Engine::Vector3> callback);
    void SpawnAt(const Units::Data::AIUnitModel& model, Engine::Vector3 point);
    void HandlePursuerDeath(Units::Enemies::EnemyController& pursuer);

    const Data::PursuerSpawnConfig* _config;
    Engine::Ref<Units::Player::PlayerController> _playerController;
    const Units::Data::UnitsRegistry* _unitsRegistry;
    Engine::Ref<Navigation::Grid::NavigationGrid> _navigationGrid;
    Engine::Ref<Game::CoroutineRunner> _coroutineRunner;
    std::vector<Engine::RoutineHandle> _searches; ///< Their runner outlives the scene.
    Utils::Timer _delayTimer;
    Utils::Timer _spawnTimer;
    int _aliveCount = 0;
    bool _hasCheckedInitialOre = false;
};

} // namespace Corvane::Zones
