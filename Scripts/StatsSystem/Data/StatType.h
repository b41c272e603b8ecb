#pragma once

namespace StatsSystem::Data {

/// The stats of a ship. Saves store these numbers.
enum class StatType { Health, Speed, AngularSpeed, Capacity, UpwindAngle, CrewPower, Repair, RamDamage };

} // namespace StatsSystem::Data
