#pragma once

#include "Engine/Core/Vector3.h"

#include <vector>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// The way that the game's pathfinder finds between two points, round the land; empty when there is none. Where the end
/// is not open water (a ship lying there, among others), points a little nearer are tried.
std::vector<Engine::Vector3> WayBetween(Engine::Vector3 from, Engine::Vector3 to);

/// The way to a place on land, a market or a mine, as a player makes for its landing: the way between, and where every
/// point tried on the line towards the ship lies ashore, the landing facing away across its island, the way to the
/// open water nearest the place. Empty when there is none.
std::vector<Engine::Vector3> WayToLanding(Engine::Vector3 from, Engine::Vector3 place);

/// Plans a way round the land with the game's own pathfinder, as a player reads the map, and answers the next point
/// of it to head for.
class Navigator {
public:
    explicit Navigator(Driver& driver) : _driver(&driver) {}

    /// The point to head for now on the way from here to there; there itself when no way is found, or it is near.
    Engine::Vector3 NextPoint(Engine::Vector3 here, Engine::Vector3 there);
    /// The same, for a place on land, by the way to its landing.
    Engine::Vector3 NextPointAshore(Engine::Vector3 here, Engine::Vector3 place);

private:
    Engine::Vector3 Follow(Engine::Vector3 here, Engine::Vector3 there, bool isAshore);
    void Plan(Engine::Vector3 here, Engine::Vector3 there, bool isAshore);

    Driver* _driver;
    std::vector<Engine::Vector3> _path;
    Engine::Vector3 _destination;
    double _plannedAt = -1.0;
};

} // namespace Drive::Autoplay
