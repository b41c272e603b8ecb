#pragma once

#include "Tools/Art/Kit/Mesh.h"

#include <optional>
#include <string>

namespace Engine {
class JsonReader;
}

namespace Art {

/// A stretch of deck between two places along the keel.
struct Deck {
    float from = 0.0f;
    float to = 0.0f;
    float rise = 0.0f; ///< Above the main deck.
};

enum class AftSail { None, Gaff, Lateen };

struct Mast {
    float z = 0.0f;
    float height = 0.0f; ///< Above the waterline.
    int squareSails = 0;
    float span = 0.0f; ///< Of the lowest yard.
    AftSail aftSail = AftSail::None;
    float boom = 0.0f; ///< How far the aft sail reaches from the mast.
};

struct Hatch {
    float z = 0.0f;
    float size = 0.0f;
};

/// The lines, rig and armament of one hull class. Places along the keel are z, from midships towards the bow.
struct ShipDesign {
    std::string name;
    float length = 0.0f;
    float halfBeam = 0.0f;
    float freeboard = 0.0f; ///< The main deck's height amidships.
    float bowSheer = 0.0f;  ///< How far the decks curve up at that end.
    float sternSheer = 0.0f;
    float bowFullness = 0.0f; ///< 2 is sharp, 4 is bluff.
    float sternWidth = 0.0f;  ///< As a fraction of the beam.
    float bowsprit = 0.0f;
    float beak = 0.0f; ///< Length of the platform under the bowsprit.
    int jibs = 0;
    std::vector<Deck> decks;     ///< From stern to bow, without gaps.
    std::vector<float> gunDecks; ///< Heights of the rows of ports, lowest first.
    std::vector<float> ports;
    std::vector<Mast> masts; ///< Foremost first.
    std::vector<float> sideGuns;
    std::vector<float> lowerGuns; ///< Those ports of the highest row that take a cannon.
    int bowGuns = 0;
    int sternGuns = 0;
    std::vector<Hatch> hatches;
    std::optional<float> wheel;

    static ShipDesign Read(std::string name, const Engine::JsonReader& json);

    /// The scale of details that grow with the ship, though more slowly: 1 on a sloop.
    float DetailScale() const { return std::sqrt(length / 13.0f); }
};

enum class Ornament { Raven, Skull, Cargo, Treasure, Bridges, Ram };
enum class SailPattern { Plain, Diamond, Ragged, Bordered, Striped, Chevron };

/// What the ships of one family share: their paint, their sails' cut and one bold feature.
struct Livery {
    std::string name;
    Color planks;
    Color strake;
    Color trim;
    Color wale;
    Color deck;
    Color bottom;
    Color spars;
    Ornament ornament = Ornament::Cargo;
    SailPattern sails = SailPattern::Plain;
    std::vector<std::string> without; ///< Classes that the family does not sail.

    static Livery Read(std::string name, const Engine::JsonReader& json);
};

} // namespace Art
