#pragma once

namespace Corvane::Factions {

enum class Faction { British, Spanish, Dutch, Corvane, Player, Special };

/// How one faction regards another.
enum class RelationType { Neutral, Hostile, Friendly };

} // namespace Corvane::Factions
