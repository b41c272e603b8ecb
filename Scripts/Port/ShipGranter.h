#pragma once

namespace Corvane::Saves {
class ShipsSave;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Port {

/// Makes a ship the player's.
class ShipGranter {
public:
    explicit ShipGranter(Saves::ShipsSave& shipsSave) : _shipsSave(&shipsSave) {}

    /// It becomes the selected one, and takes over the weapons of the previous model, if that is owned. Those that it
    /// has no mount for end up on no ship.
    void GrantShip(const Ship::Data::ShipModel& model, const Ship::Data::ShipModel* previousModel);

private:
    Saves::ShipsSave* _shipsSave;
};

} // namespace Corvane::Port
