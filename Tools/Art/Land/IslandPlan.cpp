/*
 * Resolves one catalogue entry into a plan that stands on its own, with shape and biome looked up
 * by name and the outline scaled to the island's size.
 */
#include "Tools/Art/Land/IslandPlan.h"

using namespace Engine;

namespace Art {

namespace {

float ReadPositive(const JsonReader& number) {
    const auto value = number.As<float>();
    if (value <= 0.0f) {
        number.Fail("expected a number above 0");
    }
    return value;
}

JsonReader LookUp(const JsonReader& name, const JsonReader& table) {
    if (!table.Has(name.As<std::string>())) {
        name.Fail(fmt::format("expected one of {}", fmt::join(table.Keys(), ", ")));
    }
    return table[name.As<std::string>()];
}

} // namespace

IslandPlan IslandPlan::Read(const JsonReader& entry, const JsonReader& catalogue) {
    IslandPlan plan;
    plan.name = entry.Get<std::string>("name");
    plan.seed = entry.Get<int>("seed");
    plan.size = ReadPositive(entry["size"]);
    plan.height = ReadPositive(entry["height"]);
    plan.biome = Biome::Read(entry.Get<std::string>("biome"), LookUp(entry["biome"], catalogue["biomes"]));
    // Shapes are stored for an island of size 1, with the centre in x and y and the radius in z:
    // at size 60, the disc (0.5, 0, 0.4) becomes a lobe at (30, 0) of radius 24.
    for (const Vector3 disc : LookUp(entry["shape"], catalogue["shapes"]).As<std::vector<Vector3>>()) {
        plan.lobes.push_back({disc.XY() * plan.size, disc.z * plan.size});
    }
    // Later code relies on at least one lobe: IslandShape divides by the largest radius, and
    // BuildRocks takes the maximum of the list.
    if (plan.lobes.empty()) {
        entry["shape"].Fail("the shape has no discs");
    }
    for (const JsonReader& site : entry.OptionalItems("sites")) {
        plan.sites.push_back({site.Get<float>("bearing"), ReadPositive(site["radius"])});
    }
    return plan;
}

} // namespace Art
