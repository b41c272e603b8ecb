#pragma once

namespace Engine {
class GameObject;
}

namespace Corvane::Units::Player::Components {
class PlayerFireComponent;
}

namespace Content {

/// The player's fire component, with its pool of cannons and its aim lines and circles.
Corvane::Units::Player::Components::PlayerFireComponent& AddPlayerGuns(Engine::GameObject& player);

} // namespace Content
