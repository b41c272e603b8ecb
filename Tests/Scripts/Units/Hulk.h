#pragma once

#include "Engine/Scene/GameObject.h"
#include "Scripts/Units/ShipUnitEntity.h"

namespace Tests {

/// A ship's root with its unit, its hit points and an enemy's health bar, and nothing that sails or fights: a test
/// hangs a hull on it and gives it what the case needs.
Corvane::Units::ShipUnitEntity& BuildHulk(Engine::GameObject& object);

} // namespace Tests
