#pragma once

namespace Corvane::StatusEffects::Data {

/// Saves store these numbers.
enum class StatusEffectType { Burn, Invulnerability, TempWeapon, DamageBoost, TempCannonUpgrade, EliteCrew };

} // namespace Corvane::StatusEffects::Data
