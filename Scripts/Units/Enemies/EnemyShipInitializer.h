#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Ref.h"
#include "Scripts/StatsSystem/Data/StatType.h"

#include <memory>
#include <optional>

namespace Engine {
class Rigidbody;
class Transform;
} // namespace Engine

namespace Sounds {
class AudioManager;
}

namespace Corvane::Components::Health {
class HealthComponent;
}

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Navigation::Items {
class DynamicGridItem;
}

namespace Corvane::Ship {
class ShipController;
}

namespace Corvane::Ship::Components {
class ShipMovementComponent;
class ShipPhysicsComponent;
class ShipSelector;
} // namespace Corvane::Ship::Components

namespace Corvane::Strategies::Input {
class IInputStrategy;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Corvane::Units::Enemies {

/// Fits an enemy out with the hull, the sailing qualities and the ram of its kind.
class EnemyShipInitializer {
public:
    struct Hull {
        Engine::Ref<Ship::Components::ShipSelector> selector; ///< What goes back to the ship pool.
        Engine::Ref<Ship::ShipController> instance;
    };

    /// An enemy's hull shows none of the upgrades that any of these could have.
    static constexpr auto& AllStatTypes = Engine::EnumValues<StatsSystem::Data::StatType>;

    EnemyShipInitializer(Engine::Ref<Navigation::Items::DynamicGridItem> gridItem, Sounds::AudioManager& audioManager);

    Hull CreateShip(const Data::AIUnitModel& model, Engine::Vector3 position,
                    std::optional<Engine::Quaternion> rotation, Engine::Transform& parent,
                    Ship::Components::ShipPhysicsComponent& physicsComponent) const;
    static void InitMovement(Ship::Components::ShipMovementComponent& movementComponent, const Data::AIUnitModel& model,
                             const Ship::ShipController& shipInstance, Engine::Ref<Engine::Rigidbody> rigidbody,
                             std::shared_ptr<Strategies::Input::IInputStrategy> input);
    void InitRam(const Data::AIUnitModel& model, const Ship::ShipController& shipInstance,
                 Corvane::Components::Health::HealthComponent& health, const Game::GameSettings& gameSettings) const;

private:
    Engine::Ref<Navigation::Items::DynamicGridItem> _gridItem;
    Engine::Ref<Sounds::AudioManager> _audioManager;
};

} // namespace Corvane::Units::Enemies
