#pragma once

namespace Corvane::Interfaces {

/// Armour stops only the first.
enum class DamageType { Physical, Fire, Crew };

} // namespace Corvane::Interfaces
