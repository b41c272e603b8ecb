#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Vector3.h"

#include <optional>

namespace Corvane::Ship::Components {
class ShipSide;
}

namespace Corvane::Units::Buildings {
class BuildingPart;
}

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Weapon {
class Cannon;
}

namespace Drive::Autoplay {

/// What the guns are laid on, as it lies on the sea when a volley would go: a hull or a keep, seen from above as a
/// spine with a girth round it, that sails on while the balls fly.
struct Mark {
    Engine::Vector3 centre;             ///< Of the spine.
    Engine::Vector3 spine;              ///< Level, from the centre to either end; zero for a round one.
    float girth = 0.0f;                 ///< Metres about the spine.
    float top = Engine::Math::Infinity; ///< Height, in metres, over which a ball flies on.
    Engine::Vector3 velocity;           ///< Metres per second; zero for a fort.

    /// Its hull, at its own way. None for a ship with no hull to strike.
    static std::optional<Mark> Of(const Corvane::Units::Enemies::EnemyController& ship);
    /// Within its walls, which stand still. None for one that has none to strike.
    static std::optional<Mark> Of(const Corvane::Units::Buildings::BuildingPart& part);
};

/// How the scripted player judges a volley before he lets go of the stick: as a player does who has watched where his
/// shot falls. A ball leaves at the velocity that its gun gives it, which carries our own way on top of its aim, so
/// that a ship under way throws its shot ahead of where it aims; and the foe sails on while it flies. Every fight fires
/// by this one rule, and adds only what it needs of its own.
class Gunnery {
public:
    /// The share of a side's loaded guns whose balls have to strike for it to be worth the volley: letting go of the
    /// stick takes the way off the ship, which is not given for a gun or two.
    static constexpr float StrikingShare = 0.5f;
    /// A foe with less than this share of its hull left is finished by whatever strikes it.
    static constexpr float AllButSunk = 0.2f;

    /// The loaded guns of one side, as each would fire if the stick were let go now.
    struct Volley {
        int guns = 0;     ///< Loaded, and firing one ball at a time.
        int striking = 0; ///< Of those, whose ball would strike the mark.

        /// Enough of it strikes, or any of it at a foe all but sunk.
        bool IsWorthFiring(bool isAllButSunk) const {
            return striking > 0 &&
                   (isAllButSunk || static_cast<float>(striking) >= StrikingShare * static_cast<float>(guns));
        }
    };

    /// What a side would do at the mark now: each loaded gun aims at whichever of its side's targets lies nearest its
    /// line of fire, as the game has it do when the stick is let go.
    static Volley Reckon(const Corvane::Ship::Components::ShipSide& side, const Mark& mark);
    /// Whether a side's volley now would be worth it: it has something to fire at, and enough would strike.
    static bool IsWorthFiring(const Corvane::Ship::Components::ShipSide& side, const Mark& mark, bool isAllButSunk);
    /// Whether a ball from this gun, fired at what it aims at from the side's deck, would strike the mark. One that
    /// would only graze its end, and strike or not as it turns, is not reckoned on.
    static bool WouldStrike(const Corvane::Weapon::Cannon& gun, const Corvane::Ship::Components::ShipSide& side,
                            const Mark& mark);
};

} // namespace Drive::Autoplay
