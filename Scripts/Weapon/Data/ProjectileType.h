/*
 * Lists the projectile kinds that a weapon model's traits can name.
 */
#pragma once

namespace Corvane::Weapon::Data {

enum class ProjectileType { Default, Fire, Mortar };

} // namespace Corvane::Weapon::Data
