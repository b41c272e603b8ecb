#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Drive {
class Driver;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Drive::Autoplay {

/// Keeps the best guns that lie in the dock on the ship, as a player does who has bought or won better ones: a gun
/// for crews stays where it is, for boarding, and every other spot takes the strongest gun to hand. A spot is cleared
/// to the dock first, and the better gun mounted on the next act; the dock's pages are turned to find it.
class GunDeck {
public:
    explicit GunDeck(Driver& driver) : _driver(&driver) {}

    /// For each arrival in port.
    void Arrive() {
        _moves = 0;
        _isPagingBack = false;
    }

    /// Moves one gun, and says which; nothing when the ship carries the best it can.
    std::optional<std::string> Act();

    /// What a gun is worth against hulls: its tier first, then its level. Nothing for one made for crews.
    static int Worth(std::string_view id, const Corvane::Weapon::Data::CannonModel* model, int level);
    /// Whether a slot of the port's picture is one of the ship's gun spots, not of the dock.
    static bool IsShipSpot(std::string_view name);
    /// Of the guns for hulls in the whole dock, on every page, strongest first.
    static std::vector<int> SpareWorths();
    /// Of the weakest gun on the ship once the dock's better guns are mounted in place of the weakest: what a gun
    /// bought now has to beat to be mounted at all. 0 when a spot would still be empty.
    static int WeakestOnceMounted();

private:
    /// Turns the dock's page towards the strongest spare gun, when it lies on another; says so.
    std::optional<std::string> TurnPage();

    Driver* _driver;
    int _moves = 0;             ///< On this visit.
    bool _isPagingBack = false; ///< The next page was the last.
};

} // namespace Drive::Autoplay
