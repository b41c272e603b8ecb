/*
 * Models the ships' guns, for each family in each of its tiers, once in detail and once plainly. A
 * family pairs a barrel function with a carriage function, and both get the same grade. Barrels
 * start as an outline that is turned about an axis and bored, then gain their ornaments; they also
 * report where their muzzles are. The parts end up in a tree of nodes in which the barrel can turn
 * apart from its carriage, with a marker at each muzzle.
 */
#include "Tools/Art/Ships/Cannons.h"

#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Ships/Palette.h"

namespace Art {
namespace {

using namespace Shapes;

constexpr float MortarElevation = 52.0f;
constexpr Color TruckWood = Color::Hex(0xB07A44);
constexpr Color Ember = Color::Hex(0xFF7A1A);

/// A gun is modelled twice: plainly for the hundreds at sea, and finely for the few that are seen up close.
struct Grade {
    // Indexes Finishes, so it must stay between 0 and 5.
    int tier;
    bool isDetailed;

    int Sides(int plain) const { return isDetailed ? 20 : plain; }
};

struct Finish {
    Color metal;
    Color bands;
    std::optional<Color> jewel;
};

/// By tier: rusty, iron, bronze, steel, black and gilt, gold. The gold is a deep one banded in burnished brass: a
/// bright yellow under the sun reads as a flat block of paint.
const std::array<Finish, 6> Finishes{{{Color::Hex(0x5E5048), Color::Hex(0x7A5236)},
                                      {Color::Hex(0x434A56), Color::Hex(0x6C7684)},
                                      {Color::Hex(0xD0913F), Color::Hex(0x5A4030)},
                                      {Color::Hex(0xB4C0CE), Color::Hex(0xD99E3A)},
                                      {Color::Hex(0x262833), Palette::Gold, Color::Hex(0x35C8F0)},
                                      {Color::Hex(0xEDB12A), Color::Hex(0x8E5420), Color::Hex(0xF0284A)}}};

/// A point of a barrel's outline, and the colour from there to the next.
struct Step {
    float z;
    float radius;
    Color color;
};

struct Barrel {
    Mesh mesh;
    std::vector<Vector3> muzzles;
};

/// Turns an outline about the z axis and bores its end.
Barrel Turned(const std::vector<Step>& outline, int sides, Color bore = Palette::Hollow) {
    // Refers to the caller's outline and not to the copy, which may move its steps when two more
    // are added. The outline must not be empty.
    const Step& mouth = outline.back();
    std::vector<Step> steps = outline;
    // Two more steps close the front: a flat rim in to 0.68 of the mouth's radius, then a shallow
    // dish that ends on the axis 0.08 further back. A shot hole is only hinted at, not bored
    // through.
    steps.push_back({mouth.z, mouth.radius * 0.68f, bore});
    steps.push_back({mouth.z - 0.08f, 0, bore});
    std::vector<Vector2> profile;
    profile.reserve(steps.size());
    for (const Step& step : steps) {
        profile.push_back({step.radius, step.z});
    }
    const Mesh mesh = Lathe(profile, sides, [&](int row, int) { return steps[row].color; });
    // The limit lies 4 degrees above the angle between neighbouring sides, 55.4 for 7 sides and 22
    // for 20, so the round reads as smooth while sharper steps keep their edge. The lathe turns
    // about y, and the rotation lays the barrel along +z.
    return {mesh.Smoothed(360.0f / sides + 4.0f).Rotated(90, 0, 0), {{0, 0, mouth.z}}};
}

/// A crest along the top of a fine gun, where the camera sees it.
Mesh Crest(const Finish& finish, float z, float radius) {
    // Only the two highest finishes have a jewel. The others get an empty mesh, so callers add the
    // crest without asking.
    return finish.jewel ? Sphere(0.15f, 4, *finish.jewel).Scaled({1, 0.9f, 1.5f}).Moved(0, radius, z) : Mesh();
}

/// A tapering gun with a swell at the muzzle and, from tier 2, a ring round its waist.
Barrel Tapered(Grade grade, float reach, float radius) {
    const int tier = grade.tier;
    const Finish& finish = Finishes[tier];
    std::vector<Step> outline{
        {-0.78f, 0, finish.bands}, {-0.56f, radius, finish.bands}, {-0.4f, radius * 1.04f, finish.metal}};
    if (tier >= 2) {
        // The ring sits at a quarter of the reach and is 0.16 long: a medium gun of tier 2 reaches
        // 1.18 and wears it from 0.295 to 0.455.
        outline.push_back({reach * 0.25f, radius * 0.88f, finish.bands});
        outline.push_back({reach * 0.25f + 0.16f, radius * 0.92f, finish.metal});
    }
    outline.push_back({reach - 0.24f, radius * 0.66f, finish.bands});
    outline.push_back({reach - 0.12f, radius * 0.88f, finish.bands});
    outline.push_back({reach, radius * 0.82f, finish.bands});
    Barrel barrel = Turned(outline, grade.Sides(7));
    if (grade.isDetailed) {
        barrel.mesh += Sphere(0.1f, 10, finish.bands).Smoothed(60.0f).Moved(0, 0, -0.82f);
    }
    barrel.mesh += Crest(finish, -0.15f, radius * 0.9f);
    return barrel;
}

Barrel MediumBarrel(Grade grade) {
    const int tier = grade.tier;
    return Tapered(grade, 1.1f + 0.04f * tier, 0.26f + 0.012f * tier);
}

Barrel LongBarrel(Grade grade) {
    const int tier = grade.tier;
    return Tapered(grade, 1.7f + 0.08f * tier, 0.21f + 0.008f * tier);
}

/// A furnace with a glowing belt, and a horned mouth.
Barrel FireBarrel(Grade grade) {
    const int tier = grade.tier;
    const Finish& finish = Finishes[tier];
    Barrel barrel = Turned({{-0.72f, 0, finish.metal},
                            {-0.52f, 0.3f, finish.metal},
                            {-0.24f, 0.38f, Ember},
                            {0.0f, 0.37f, finish.metal},
                            {0.34f, 0.19f, finish.metal},
                            {0.8f, 0.18f, finish.bands},
                            {0.98f, 0.31f, finish.bands},
                            {1.25f, 0.24f, Ember}},
                           grade.Sides(6), Color::Hex(0xFFD84A));
    const Mesh horn = Lathe({{0.1f, 0}, {0, 0.3f + 0.06f * tier}}, 3, Palette::Crimson);
    // The horn is moved off the centre line before it is mirrored, which makes the pair. The crest
    // lies on that line and is added afterwards.
    barrel.mesh += horn.Rotated(-55, -25, 0).Moved(0.14f, 0.18f, 0.98f).Mirrored() + Crest(finish, -0.12f, 0.36f);
    // One spine at tiers 1 and 2, two at 3 and 4, three at 5, each 0.2 further back than the last.
    for (int spine = 0; spine < (tier + 1) / 2; ++spine) {
        barrel.mesh += horn.Scaled(0.6f).Rotated(-30, 0, 0).Moved(0, 0.15f, 0.74f - 0.2f * spine);
    }
    return barrel;
}

Barrel MortarBarrel(Grade grade) {
    const int tier = grade.tier;
    const Finish& finish = Finishes[tier];
    const float radius = 0.38f + 0.022f * tier;
    Barrel barrel = Turned({{-0.5f, 0, finish.metal},
                            {-0.32f, radius * 0.8f, finish.metal},
                            {0.0f, radius, tier >= 2 ? finish.bands : finish.metal},
                            {0.14f, radius, finish.metal},
                            {0.5f, radius * 0.95f, finish.bands},
                            {0.56f, radius * 1.16f, finish.bands},
                            {0.76f, radius * 1.16f, finish.bands}},
                           grade.Sides(8));
    barrel.mesh += Crest(finish, 0.3f, radius * 0.92f);
    return barrel;
}

Barrel GrapeshotBarrel(Grade grade) {
    const int tier = grade.tier;
    const Finish& finish = Finishes[tier];
    Barrel barrel = Turned({{-0.68f, 0, finish.bands},
                            {-0.5f, 0.23f, finish.metal},
                            {0.1f, 0.2f, tier >= 2 ? finish.bands : finish.metal},
                            {0.26f, 0.2f, finish.metal},
                            {0.7f, 0.25f, finish.metal},
                            {1.0f, 0.36f, finish.bands},
                            {1.16f, 0.44f, finish.bands}},
                           grade.Sides(8));
    // The bell is flattened, to throw its shot in a fan.
    const float flare = 0.2f + 0.06f * tier;
    barrel.mesh = barrel.mesh.Edited([flare](Vertex& corner) {
        // Rises from 0 at the start of the bell to 1 at the mouth. At tier 5 the flare is 0.5, so
        // a mouth of radius 0.44 becomes 0.66 wide and 0.31 high to each side of the axis. The
        // crest is added later and keeps its shape.
        const float open = Math::InverseLerp(0.26f, 1.16f, corner.position.z);
        corner.position = corner.position * Vector3{1.0f + flare * open, 1.0f - 0.3f * open, 1};
    });
    barrel.mesh += Crest(finish, -0.2f, 0.2f);
    return barrel;
}

/// Two to four tubes side by side, fanning slightly from a common breech.
Barrel MultiBarrel(Grade grade) {
    const int tier = grade.tier;
    const Finish& finish = Finishes[tier];
    // Two tubes at tier 1, three at 2 and 3, four at 4 and 5. The radius shrinks as they multiply,
    // from 0.166 to 0.144 and 0.122, to keep the bundle from growing too wide.
    const int tubes = 2 + tier / 2;
    const float radius = 0.21f - 0.022f * tubes;
    // Hoops at the breech and the waist, so that the light runs along a bundle of tubes and not over one slab.
    const auto along = [radius](float z) { return radius * (1.0f - 0.15f * (z + 0.4f) / 1.42f); };
    const Barrel tube = Turned({{-0.4f, radius, finish.bands},
                                {-0.22f, along(-0.22f), finish.metal},
                                {0.36f, along(0.36f), finish.bands},
                                {0.48f, along(0.48f), finish.metal},
                                {1.02f, radius * 0.85f, finish.bands},
                                {1.22f, radius * 1.15f, finish.bands}},
                               grade.Sides(5));
    Barrel barrel{Box({tubes * radius * 1.8f + 0.08f, radius * 2.5f, 0.34f}, finish.bands).Moved(0, 0, -0.4f)};
    barrel.mesh += Crest(finish, -0.4f, radius * 1.25f);
    for (int index = 0; index < tubes; ++index) {
        // Counted from the middle of the bundle: four tubes get -1.5, -0.5, 0.5 and 1.5, and so
        // turn by up to 5.25 degrees. Spaced at 1.9 radii, they overlap slightly at the breech.
        const float offset = index - (tubes - 1) * 0.5f;
        const Vector3 place{offset * radius * 1.9f, 0, 0};
        const Quaternion fan = Quaternion::Euler(0, offset * 3.5f, 0);
        barrel.mesh += tube.mesh.Rotated(fan).Moved(place);
        barrel.muzzles.push_back(place + fan * tube.muzzles.front());
    }
    return barrel;
}

Color Fittings(int tier) {
    return tier >= 3 ? Finishes[tier].bands : Palette::DarkWood;
}

Mesh Cheeks(const std::vector<Vector2>& outline, float x, Color paint, int tier) {
    // From tier 4 the faces that look almost straight up take the colour of the fittings. On a
    // truck carriage that is the flat top; the slope behind it has a normal of about 0.86 upwards
    // and keeps the paint.
    const Mesh cheek = Plate(outline, 0.16f, paint).PaintedByFace([&](const Triangle& face) {
        return tier >= 4 && face.corners[0].normal.y > 0.9f ? Fittings(tier) : paint;
    });
    return cheek.Moved(x, 0, 0).Mirrored();
}

/// A pair of rimmed wheels and their hubs, as one turning along y.
Mesh DetailedTrucks(float radius, int tier) {
    // Half of an axle: the hub, the wheel's outer face, its rim and inner face, then the shaft as
    // far as the middle at 0.52. Turned over and moved by 1.04, a copy makes the other half. Row
    // 2, the broad outer face, is the wooden one, so a point added before it would shift the
    // colours.
    const std::vector<Vector2> profile{
        {0, -0.06f},      {0.06f, -0.05f}, {0.07f, 0.01f}, {radius * 0.74f, 0.01f}, {radius * 0.76f, -0.01f},
        {radius, -0.01f}, {radius, 0.12f}, {0.06f, 0.12f}, {0.06f, 0.52f}};
    const Color iron = tier >= 3 ? Fittings(tier) : Finishes[1].metal;
    const Mesh half = Lathe(profile, 18, [iron](int row, int) { return row == 2 ? TruckWood : iron; }).Smoothed(30.0f);
    return half + half.Rotated(180, 0, 0).Moved(0, 1.04f, 0);
}

/// The barrel's trunnions and the bolts of a cheek whose outer face is at x.
Mesh Ironwork(float x, const std::vector<Vector2>& bolts, int tier) {
    // Tier 0 borrows the iron of tier 1, so its bolts are not rusty.
    const Color iron = Finishes[std::max(tier, 1)].bands;
    Mesh side =
        Spar({0, BarrelHeight - 0.03f, 0}, {x + 0.04f, BarrelHeight - 0.03f, 0}, 0.1f, 0.09f, 12, iron).Smoothed(40.0f);
    for (const Vector2 bolt : bolts) {
        // A bolt is given as the outlines of the cheeks are: first its place along the gun, then
        // its height.
        side += Sphere(0.036f, 6, iron).Smoothed(80.0f).Moved(x, bolt.y, bolt.x);
    }
    return side.Mirrored();
}

Mesh TruckCarriage(Color paint, Grade grade) {
    const int tier = grade.tier;
    const auto axle = [&](float radius, float z) {
        // Painted while the axle still stands along y, so the faces that look along y are its
        // ends.
        const Mesh plain = Cylinder(radius, 1.04f, 6, Palette::DarkWood).PaintedByFace([tier](const Triangle& face) {
            return std::abs(face.corners[0].normal.y) > 0.9f ? Fittings(tier) : Palette::Tar;
        });
        const Mesh trucks = grade.isDetailed ? DetailedTrucks(radius, tier) : plain;
        // Centred first, since the rotation turns about the origin and would otherwise lay the
        // axle out to one side. Raised by only 0.95 of the radius, the wheels sink slightly into
        // the deck: by 0.0115 for a radius of 0.23.
        return trucks.Moved(0, -0.52f, 0).Rotated(0, 0, 90).Moved(0, radius * 0.95f, z);
    };
    // The cheeks are 0.16 thick and centred 0.32 out, so their outer faces lie at 0.4, where the
    // ironwork is put. The two numbers must change together, as must 0.47 and 0.55 on the mortar
    // bed.
    return Cheeks({{-0.72f, 0.14f}, {0.46f, 0.14f}, {0.36f, 0.76f}, {-0.16f, 0.76f}, {-0.72f, 0.42f}}, 0.32f, paint,
                  tier) +
           Box({0.5f, 0.3f, 1.08f}, paint.Shaded(0.7f)).Moved(0, 0.29f, -0.14f) + axle(0.23f, 0.26f) +
           axle(0.19f, -0.48f) +
           (grade.isDetailed ? Ironwork(0.4f, {{0.28f, 0.62f}, {-0.26f, 0.56f}, {-0.5f, 0.45f}, {-0.12f, 0.26f}}, tier)
                             : Mesh());
}

Mesh MortarBed(Color paint, Grade grade) {
    const int tier = grade.tier;
    return Lathe({{0.7f, 0}, {0.68f, 0.16f}, {0.56f, 0.2f}, {0, 0.2f}}, grade.Sides(8),
                 [&](int row, int) { return row == 1 ? Fittings(tier) : paint.Shaded(0.75f); }) +
           Cheeks({{-0.42f, 0.2f}, {0.42f, 0.2f}, {0.16f, 0.88f}, {-0.16f, 0.88f}}, 0.47f, paint, tier) +
           (grade.isDetailed ? Ironwork(0.55f, {{-0.24f, 0.32f}, {0.24f, 0.32f}}, tier) : Mesh());
}

struct Family {
    std::string_view name;
    int firstTier;
    Color paint;
    // Plain function pointers, so that the table can be constexpr. Families that name no carriage
    // get trucks and a level barrel.
    Barrel (*barrel)(Grade grade);
    Mesh (*carriage)(Color paint, Grade grade) = TruckCarriage;
    float elevation = 0.0f;
};

constexpr std::array Families{Family{"Mid", 0, Color::Hex(0x8A3F24), MediumBarrel},
                              Family{"Long", 1, Color::Hex(0x2F6FB8), LongBarrel},
                              Family{"Fire", 1, Color::Hex(0xC4321F), FireBarrel},
                              Family{"Thick", 1, Color::Hex(0x2C8C8C), MortarBarrel, MortarBed, MortarElevation},
                              Family{"Grapeshot", 1, Color::Hex(0x3E8E4E), GrapeshotBarrel},
                              Family{"Multi", 1, Color::Hex(0x7445A0), MultiBarrel}};

Node BuildCannon(const Family& family, Grade grade) {
    const Barrel shape = family.barrel(grade);
    Node cannon{fmt::format("Cannon_{}_{}{}", family.name, grade.tier, grade.isDetailed ? "_Detailed" : "")};
    cannon.Add("Carriage", family.carriage(family.paint, grade));
    // Whatever turns the pivot takes cradle, barrel and muzzles with it and leaves the carriage,
    // its sibling, in place. The cradle holds the fixed elevation, so the pivot stays free of it.
    Node& cradle = cannon.Add("Pivot", {}, Vector3::Up * BarrelHeight).Add("Cradle");
    cradle.rotation = Quaternion::Euler(-family.elevation, 0, 0);
    Node& barrel = cradle.Add("Barrel", shape.mesh);
    for (const Vector3 muzzle : shape.muzzles) {
        // Markers are numbered from 0 by the children the barrel already has. The inverse undoes
        // the cradle's tilt, so a mortar's marker sits at the raised muzzle but keeps the pivot's
        // level axes; the cradle's rotation must be set before.
        barrel.AddMarker(fmt::format("Muzzle_{}", barrel.children.size()), muzzle).rotation = cradle.rotation.Inverse();
    }
    return cannon;
}

} // namespace

std::vector<Node> BuildCannons() {
    std::vector<Node> cannons;
    for (const Family& family : Families) {
        // The first family starts at tier 0 and the other five at 1, which makes 31 guns and, at
        // two grades each, 62 nodes. Another finish would add a tier to every family.
        for (int tier = family.firstTier; tier < std::ssize(Finishes); ++tier) {
            for (const bool isDetailed : {true, false}) {
                cannons.push_back(BuildCannon(family, {tier, isDetailed}));
            }
        }
    }
    return cannons;
}

} // namespace Art
