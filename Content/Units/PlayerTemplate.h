#pragma once

#include "Scripts/Units/Player/PlayerController.h"

namespace Content {

/// Adds all else that the player's ship needs to the controller's object. The hull comes from the pool at its start.
void EquipPlayer(Corvane::Units::Player::PlayerController& player);

/// Makes the object the player's ship.
template <class Controller = Corvane::Units::Player::PlayerController>
Controller& BuildPlayer(Engine::GameObject& object) {
    auto& player = object.AddComponent<Controller>();
    EquipPlayer(player);
    return player;
}

} // namespace Content
