/*
 * Turns the pairings of livery and hull class in the JSON data into Node trees that hold meshes
 * and named markers. BuildShips loops over the families and their classes and hands each pair to
 * BuildShip. That makes one HullForm and one Rig, and the helpers measure from the same form, so
 * guns, effects and planking agree on where the hull is. The body mesh is built once and used
 * twice, in the afloat hull and as the stock that the wreck is cut from.
 */
#include "Tools/Art/Ships/Ships.h"

#include "Engine/Core/JsonReader.h"
#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Ships/Cannons.h"
#include "Tools/Art/Ships/Fittings.h"
#include "Tools/Art/Ships/Hull.h"
#include "Tools/Art/Ships/Ornaments.h"
#include "Tools/Art/Ships/Rig.h"
#include "Tools/Art/Ships/Wreck.h"

namespace Art {
namespace {

// How far inboard of the skin an upper gun stands. The stern guns keep the same distance forward
// of the stern.
constexpr float UpperGunInset = 0.72f;
constexpr float LowerGunInset = 0.4f;
// Between neighbours at the bow or the stern.
constexpr float ChaserSpacing = 1.5f;

std::string SpotName(std::string_view side, int index) {
    return fmt::format("{}_spot_{}", side, index);
}

// Gathers the mounts of both decks for the right side only, sorts them together and then writes
// each one twice, mirrored.
void AddBroadsides(const HullForm& form, Node& upperDeck, Node& lowerDeck) {
    const ShipDesign& design = form.Design();
    std::vector<std::pair<Vector3, Node*>> mounts;
    mounts.reserve(design.sideGuns.size());
    for (const float z : design.sideGuns) {
        mounts.emplace_back(form.Skin(z, form.DeckLevel(z)) + Vector3::Left * UpperGunInset, &upperDeck);
    }
    // A design with lowerGuns needs at least one entry in gunDecks, because back() is read here.
    // The mount lies BarrelHeight below the row of ports, which brings the barrel level with them.
    for (const float z : design.lowerGuns) {
        mounts.emplace_back(form.Skin(z, design.gunDecks.back()) - Vector3{LowerGunInset, BarrelHeight, 0}, &lowerDeck);
    }
    // Descending z numbers the guns from the bow across both decks. Where two share a z, the
    // stable sort keeps the upper one first, as it was added first.
    std::ranges::stable_sort(mounts, std::greater(), [](const auto& mount) { return mount.first.z; });
    for (int index = 0; const auto& [position, deck] : mounts) {
        // Negating x gives the left twin. The index advances only in the second call, so opposite
        // guns share a number.
        deck->AddMarker(SpotName("Left", index), position * Vector3{-1, 1, 1}, -90.0f);
        deck->AddMarker(SpotName("Right", index++), position, 90.0f);
    }
}

void AddChasers(const HullForm& form, Node& deck, std::string_view side, int count, float z, float yaw) {
    for (int index = 0; index < count; ++index) {
        // Centres the row on the keel: two guns stand at x = -0.75 and 0.75, three at -1.5, 0 and
        // 1.5. A count of zero adds nothing.
        deck.AddMarker(SpotName(side, index), form.OnDeck((index - (count - 1) * 0.5f) * ChaserSpacing, z), yaw);
    }
}

/// As far forward as the bow is wide enough for its guns.
float BowGunStation(const HullForm& form) {
    // Half the row plus a margin of 0.95: one gun needs 0.95, two need 1.7.
    const float halfWidth = 0.95f + (form.Design().bowGuns - 1) * ChaserSpacing * 0.5f;
    float z = form.Bow();
    // Walks aft in small steps until the rail is wide enough. It gives up at midships, so a hull
    // that is too narrow still gets a station.
    while (z > 0.0f && form.Rail(z).x < halfWidth) {
        z -= 0.05f;
    }
    return z;
}

void AddMounts(const HullForm& form, Node& ship) {
    Node& upperDeck = ship.Add("UpperDeck");
    AddBroadsides(form, upperDeck, ship.Add("LowerDeck"));
    AddChasers(form, upperDeck, "Front", form.Design().bowGuns, BowGunStation(form), 0.0f);
    AddChasers(form, upperDeck, "Back", form.Design().sternGuns, form.Stern() + UpperGunInset, 180.0f);
}

void AddEffectPoints(const HullForm& form, Node& ship) {
    // All three are fractions of the bow's z, the aft one too: with the bow at 10 they stand at 0,
    // 5.5 and -6.5.
    for (int index = 0; const float fraction : {0.0f, 0.55f, -0.65f}) {
        ship.AddMarker(fmt::format("Fire_{}", index++), form.OnDeck(0, fraction * form.Bow()));
    }
    // The skin is sampled at height 0, so that the marker follows the rake of the stem instead of
    // the bow's place on deck.
    ship.AddMarker("Bow", {0, 0, form.Skin(form.Bow(), 0).z});
    ship.AddMarker("Stern", {0, 0, form.Skin(form.Stern(), 0).z});
}

/// On a staff of its own. The cloth twists as it streams, so that it never shows only its edge from above.
void AddFlag(Node& ship, Vector3 masthead, float scale) {
    constexpr int Strips = 6;
    constexpr float MaxTwist = 40.0f;
    const Vector2 size = Vector2{2.5f, 1.6f} * scale;
    std::vector<Shapes::Points> rows(2);
    // Two rows of seven points make a flat unit square in y and z, which is sized and twisted only
    // below.
    for (int strip = 0; strip <= Strips; ++strip) {
        rows[0].push_back({0, 1, static_cast<float>(strip) / Strips});
        rows[1].push_back({0, 0, static_cast<float>(strip) / Strips});
    }
    const Mesh cloth = Shapes::Sheet(rows, [](int, int) {
                           return Color::White;
                       }).Edited([](Vertex& corner) {
                             // The flat square doubles as the texture layout, so this must come
                             // before Deformed moves the corners.
                             corner.uv = {corner.position.z, corner.position.y};
                         }).Deformed([size](Vector3 place) {
        // The root makes the twist quick near the staff: none at the staff itself, 20 degrees a
        // quarter of the way out, 40 at the free end.
        const Quaternion twist = Quaternion::Euler(0, 0, MaxTwist * std::sqrt(place.z));
        // Turns about the cloth's middle line, then lifts by half its height, so that the lower
        // corner at the staff lies on the pivot.
        return twist * Vector3{0, (place.y - 0.5f) * size.y, place.z * size.x} + Vector3::Up * (size.y * 0.5f);
    });
    ship.Add("Flag", {}, masthead + Vector3::Up * 0.15f).Add("FlagMesh", cloth.Smoothed().WithMaterial(Material::Flag));
}

Node BuildShip(const ShipDesign& design, const Livery& livery) {
    const HullForm form(design);
    const Rig rig(form, livery);
    // Kept apart from spars and staff, because BuildWreck needs the ship without its rig.
    const Mesh body = BuildHull(form, livery) + BuildFittings(form, livery) + BuildOrnament(form, livery);
    const float scale = design.DetailScale();
    const Mesh staff = Shapes::Cone(0.07f * scale, 0.05f * scale, 1.9f * scale, 4, livery.spars).Moved(rig.Masthead());

    Node ship{fmt::format("Ship_{}_{}", livery.name, design.name)};
    ship.Add("Hull", (body + rig.Spars() + staff).WithMaterial(Material::Hull));
    ship.Add("Yards", rig.Yards().WithMaterial(Material::Hull));
    ship.Add("Sails", rig.Sails());
    AddFlag(ship, rig.Masthead(), scale);
    AddMounts(form, ship);
    AddEffectPoints(form, ship);

    Node& wreck = ship.Add("Wreck");
    for (const Mesh& piece : BuildWreck(body, form, livery, rig.MastRadius())) {
        // The name is formed before Add runs, so the count of pieces already there gives 0, 1 and
        // 2.
        wreck.Add(fmt::format("Wreck_{}", wreck.children.size()), piece.WithMaterial(Material::Hull));
    }
    return ship;
}

} // namespace

std::vector<Node> BuildShips() {
    const auto json = Engine::JsonReader::Load("Data/Art/Ships.json");
    std::vector<Node> ships;
    for (const std::string& family : json["families"].Keys()) {
        const Livery livery = Livery::Read(family, json["families"][family]);
        for (const std::string& hullClass : json["classes"].Keys()) {
            // Classes in the livery's without list are skipped. The others are read afresh for
            // each family.
            if (std::ranges::count(livery.without, hullClass) == 0) {
                ships.push_back(BuildShip(ShipDesign::Read(hullClass, json["classes"][hullClass]), livery));
            }
        }
    }
    return ships;
}

} // namespace Art
