/*
 * Keys for a weapon's base stats and its upgrade effects.
 */
#pragma once

namespace StatsSystem::Data {

enum class WeaponStatType { Damage, Range, ProjectileSpeed, CrewDamage, FireDamage };

} // namespace StatsSystem::Data
