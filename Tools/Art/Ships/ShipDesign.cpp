/*
 * Reads ship designs and liveries from JSON and reports values that the ship builders could not
 * work with. ShipDesign::Read takes the hull sizes first, because ReadDecks needs the length to
 * check the raised decks and fill the gaps between them. Masts go through ReadMast, and the checks
 * that span several fields come at the end, once those fields are filled.
 */
#include "Tools/Art/Ships/ShipDesign.h"

#include "Engine/Core/JsonReader.h"

namespace Art {
namespace {

using Engine::JsonReader;

// Zero is refused as well as anything negative.
float ReadPositive(const JsonReader& json) {
    const auto value = json.As<float>();
    if (value <= 0.0f) {
        json.Fail("must be above 0");
    }
    return value;
}

/// The file lists the raised decks; the main deck fills what they leave.
std::vector<Deck> ReadDecks(const JsonReader& json, float length) {
    // Positions run from minus half the length at the stern to plus half at the bow. In a hull 20
    // long, raised decks at -10 to -4 and 6 to 10 leave a main deck from -4 to 6. With none
    // listed, one main deck covers the whole length.
    std::vector<Deck> decks;
    float reached = -length * 0.5f;
    for (const JsonReader& item : json.OptionalItems("decks")) {
        const Deck deck{item.Get<float>("from"), item.Get<float>("to"), ReadPositive(item["rise"])};
        // Decks may touch, but not overlap or come out of order.
        if (deck.from < reached || deck.to <= deck.from || deck.to > length * 0.5f) {
            item.Fail("decks must lie within the hull and follow each other from stern to bow");
        }
        if (deck.from > reached) {
            decks.push_back({reached, deck.from});
        }
        decks.push_back(deck);
        reached = deck.to;
    }
    if (reached < length * 0.5f) {
        decks.push_back({reached, length * 0.5f});
    }
    return decks;
}

Mast ReadMast(const JsonReader& json) {
    Mast mast{json.Get<float>("z"), ReadPositive(json["height"])};
    json.Read("squareSails", mast.squareSails);
    json.Read("aftSail", mast.aftSail);
    // The sail settings are read first because they decide which sizes are required: a span only
    // with square sails, a boom only with an aft sail. Otherwise the size is 0 and the file's
    // value is not looked at.
    mast.span = mast.squareSails > 0 ? ReadPositive(json["span"]) : 0.0f;
    mast.boom = mast.aftSail != AftSail::None ? ReadPositive(json["boom"]) : 0.0f;
    return mast;
}

} // namespace

ShipDesign ShipDesign::Read(std::string name, const JsonReader& json) {
    ShipDesign design{std::move(name)};
    design.length = ReadPositive(json["length"]);
    design.halfBeam = ReadPositive(json["halfBeam"]);
    design.freeboard = ReadPositive(json["freeboard"]);
    design.bowFullness = ReadPositive(json["bowFullness"]);
    design.sternWidth = ReadPositive(json["sternWidth"]);
    design.bowsprit = ReadPositive(json["bowsprit"]);
    design.decks = ReadDecks(json, design.length);
    json.Read("bowSheer", design.bowSheer);
    json.Read("sternSheer", design.sternSheer);
    json.Read("beak", design.beak);
    json.Read("jibs", design.jibs);
    json.Read("gunDecks", design.gunDecks);
    json.Read("ports", design.ports);
    json.Read("sideGuns", design.sideGuns);
    json.Read("lowerGuns", design.lowerGuns);
    json.Read("bowGuns", design.bowGuns);
    json.Read("sternGuns", design.sternGuns);
    // The file's order is kept, and Rig treats the first mast as the foremast.
    for (const JsonReader& mast : json["masts"].Items()) {
        design.masts.push_back(ReadMast(mast));
    }
    for (const JsonReader& hatch : json.OptionalItems("hatches")) {
        design.hatches.push_back({hatch.Get<float>("z"), ReadPositive(hatch["size"])});
    }
    if (json.Has("wheel")) {
        design.wheel = json.Get<float>("wheel");
    }
    // Rig takes the front and the tallest of the masts, and neither exists in an empty list.
    if (design.masts.empty()) {
        json["masts"].Fail("a ship needs a mast");
    }
    if (!design.lowerGuns.empty() && design.gunDecks.empty()) {
        json["lowerGuns"].Fail("lower guns need a gun deck");
    }
    return design;
}

// Only the list of things to go without has a fallback, which is empty. The fields must stay in
// the order in which Livery declares them, as designated initialisers require.
Livery Livery::Read(std::string name, const JsonReader& json) {
    return {.name = std::move(name),
            .planks = json.Get<Color>("planks"),
            .strake = json.Get<Color>("strake"),
            .trim = json.Get<Color>("trim"),
            .wale = json.Get<Color>("wale"),
            .deck = json.Get<Color>("deck"),
            .bottom = json.Get<Color>("bottom"),
            .spars = json.Get<Color>("spars"),
            .ornament = json.Get<Ornament>("ornament"),
            .sails = json.Get<SailPattern>("sails"),
            .without = json.GetOr<std::vector<std::string>>("without", {})};
}

} // namespace Art
