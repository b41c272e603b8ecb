/*
 * Declares the references that a sea scene hands to its container; forward declarations suffice,
 * as the fields are only templates, refs and pointers.
 */
#pragma once

#include "Engine/Scene/Template.h"

namespace Engine {
class CameraFollow;
class Container;
} // namespace Engine

namespace Corvane::Game {
class GameManager;
}

namespace Corvane::Pickups::Data {
class PickupsMap;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::StatusEffects::Data {
class StatusEffectsConfig;
}

namespace Corvane::Zones::Data {
class PursuerSpawnConfig;
}

namespace PoolingSystem {
class PickupsPool;
class PoolManager;
class RewardCampsPool;
} // namespace PoolingSystem

/// Binds the services of a sea scene.
class GameInstaller {
public:
    /// Its object also carries the DamageNumberSpawner.
    Engine::Template<PoolingSystem::PoolManager> poolManager;
    Engine::Template<Corvane::Game::GameManager> gameManager;
    Engine::Ref<Corvane::Units::Player::PlayerController> player;
    Engine::Ref<Engine::CameraFollow> camera;
    // Not bound itself: together with pickupsMap it only feeds the factory that makes the
    // PickupSpawner.
    PoolingSystem::PickupsPool* pickupsPool = nullptr;
    const Corvane::Pickups::Data::PickupsMap* pickupsMap = nullptr;
    // This pointer and the two configs below are dereferenced and bound as they are, so they must
    // be set and must outlive the container's use of them.
    PoolingSystem::RewardCampsPool* rewardCampsPool = nullptr;
    Corvane::Zones::Data::PursuerSpawnConfig* pursuerSpawnConfig = nullptr;
    Corvane::StatusEffects::Data::StatusEffectsConfig* statusEffectsConfig = nullptr;

    // Call it once the fields are set.
    void InstallBindings(Engine::Container& container);
};
