#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Weapon/Data/ProjectileType.h"

namespace PoolingSystem {
class ProjectilesPool;
}

namespace Corvane::Weapon {
class Cannon;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::Weapon::Projectiles {
class CannonBall;
}

namespace Content {

/// The gun of this kind, from the model "Cannon_" and its sub-type's name.
Engine::Template<Corvane::Weapon::Cannon> CannonTemplate(const Corvane::Weapon::Data::CannonModel& weapon,
                                                         PoolingSystem::ProjectilesPool& projectiles);

Engine::Template<Corvane::Weapon::Projectiles::CannonBall>
ProjectileTemplate(Corvane::Weapon::Data::ProjectileType type, PoolingSystem::ProjectilesPool& projectiles);

} // namespace Content
