#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Drive {
class Driver;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Drive::Autoplay {

/// Keeps the best guns that lie in the dock on the ship, as a player does who has bought or won better ones: a gun
/// for crews stays where it is, for boarding, and every other spot takes the strongest gun to hand. A spot is cleared
/// to the dock first, and the better gun mounted on the next act.
class GunDeck {
public:
    explicit GunDeck(Driver& driver) : _driver(&driver) {}

    /// For each arrival in port.
    void Arrive() { _moves = 0; }

    /// Moves one gun, and says which; nothing when the ship carries the best it can.
    std::optional<std::string> Act();

    /// What a gun is worth against hulls: its tier first, then its level. Nothing for one made for crews.
    static int Worth(std::string_view id, const Corvane::Weapon::Data::CannonModel* model, int level);
    /// Of the weakest gun on the ship that is not kept for crews; 0 when a spot is empty.
    static int WeakestMounted();
    /// Whether a slot of the port's picture is one of the ship's gun spots, not of the dock.
    static bool IsShipSpot(std::string_view name);
    /// Whether the dock holds a gun for hulls, to be mounted.
    static bool IsSpareInDock();

private:
    Driver* _driver;
    int _moves = 0; ///< On this visit.
};

} // namespace Drive::Autoplay
