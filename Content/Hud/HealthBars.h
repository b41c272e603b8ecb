/*
 * Builders for HudCatalogue's templates: each fills the object it is given and returns the bar
 * component on it.
 */
#pragma once

#include "Scripts/UI/Health/EnemyAttachedHealthBar.h"

namespace Content {

Corvane::UI::Health::AttachedHealthBar& BuildPlayerHealthBar(Engine::GameObject& object);
Corvane::UI::Health::EnemyAttachedHealthBar& BuildEnemyHealthBar(Engine::GameObject& object);
Corvane::UI::Health::EnemyAttachedHealthBar& BuildBuildingHealthBar(Engine::GameObject& object);

} // namespace Content
