#pragma once

namespace Engine {
class GameObject;
}

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Content {

/// An enemy without its hull, which it takes from the ship pool for each life. It goes back to the given pool.
Corvane::Units::Enemies::EnemyController& BuildEnemy(Engine::GameObject& object, PoolingSystem::PoolController& pool);

} // namespace Content
