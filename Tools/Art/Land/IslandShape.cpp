/*
 * Describes land by signed distances that are positive inside and negative outside. The lobes melt
 * into one outline, noise roughens it, and each site then bends the coast near it straight; the
 * meadow and the terraces are measured inward from the result. The constructor fixes the girth,
 * the extent and the sites, in that order, since each needs the one before. After that every query
 * is computed afresh from the plan and its seed, so the same point gets the same answer whatever
 * was asked earlier.
 */
#include "Tools/Art/Land/IslandShape.h"

#include <algorithm>

using namespace Engine;

namespace Art {

namespace {

constexpr float TerraceRise = 5.5f;
constexpr float BeachHeight = 0.9f;
constexpr float BeachSlope = 0.2f;
constexpr float SubmergedBeach = 1.5f; // The sand runs on this far under the water.
constexpr float SiteBeachWidth = 3.5f;
// The width of the ring around a clearing in which the site's coast and beach give way to the
// natural ones.
constexpr float SiteBlend = 10.0f;

// Terraces add multiples of 16 to Crags and Swell, which keeps their noise apart from these eight
// channels and from each other's.
enum Channel { Bays, Coves, Nibbles, BeachWidth, MeadowEdge, Highland, Crags, Swell };

/// The larger of two values, with the crease between them rounded off.
float SmoothMax(float a, float b, float rounding) {
    // With a rounding of 4, equal inputs come out 1 higher, and inputs 4 or more apart give the
    // plain maximum. The rounding must be above 0.
    const float overlap = std::max(rounding - std::abs(a - b), 0.0f) / rounding;
    return std::max(a, b) + overlap * overlap * rounding * 0.25f;
}

/// A clearing is a half disc, squared off a little so that a building fits into its corners.
float FromClearing(const IslandShape::Site& site, Vector2 point) {
    const Vector2 offset = point - site.shore;
    const float ahead = Vector2::Dot(offset, site.seaward);
    const float aside = (offset - site.seaward * ahead).Magnitude();
    // Cubes in place of squares push the corners out: at radius 16 the diagonal edge lies about
    // 12.7 along both axes, where a circle's would lie at 11.3.
    return std::cbrt(std::abs(ahead * ahead * ahead) + aside * aside * aside) - site.radius;
}

/// A site's coast is straight before the structure, and curves away on both sides.
float BehindWaterfront(const IslandShape::Site& site, Vector2 point) {
    const Vector2 offset = point - site.shore;
    const float ahead = Vector2::Dot(offset, site.seaward);
    const float flank = std::max((offset - site.seaward * ahead).Magnitude() - site.radius * 0.4f, 0.0f);
    // At radius 16 the coast is straight for 6.4 to either side; at 22.4 to the side, it has drawn
    // back by 256 / 32 = 8.
    return -ahead - flank * flank / (site.radius * 2.0f);
}

} // namespace

// A height of 18 gives (18 - 1.5) / 5.5 = 3 terraces. Low plans round to none, which leaves the
// meadow as the top level.
IslandShape::IslandShape(const IslandPlan& plan)
    : _plan(plan), _terraceCount(Math::RoundToInt((plan.height - GroundHeight) / TerraceRise)) {
    float reach = 0.0f;
    for (const IslandPlan::Lobe& lobe : plan.lobes) {
        _girth = std::max(_girth, lobe.radius);
        reach = std::max(reach, lobe.center.Magnitude() + lobe.radius);
    }
    // The same margin as the cut-off in NaturalInland, beyond which noise is no longer added.
    reach += _girth * 0.5f + SiteBlend;
    _extent = Rect::FromMinMax({-reach, -reach}, {reach, reach});
    for (const IslandPlan::Site& site : plan.sites) {
        _sites.push_back(FindSite(site));
    }
}

float IslandShape::Noise(int channel, Vector2 point, float wavelength) const {
    const Vector2 origin{static_cast<float>(_plan.seed % 997) * 7.31f, static_cast<float>(channel) * 19.17f};
    const Vector2 sample = origin + point / wavelength;
    return Math::Noise(sample.x, sample.y) * 2.0f - 1.0f;
}

float IslandShape::NaturalInland(Vector2 point) const {
    float inland = -Math::Infinity;
    for (const IslandPlan::Lobe& lobe : _plan.lobes) {
        inland = SmoothMax(inland, lobe.radius - Vector2::Distance(point, lobe.center), _girth * 0.3f);
    }
    if (inland < -_girth * 0.5f - SiteBlend) {
        return inland; // Open sea, whatever the noise would add.
    }
    return inland + Noise(Bays, point, _girth * 1.1f) * _girth * 0.33f +
           Noise(Coves, point, _girth * 0.45f) * _girth * 0.15f + Noise(Nibbles, point, 7.0f) * 0.7f;
}

IslandShape::Site IslandShape::FindSite(const IslandPlan::Site& site) const {
    const Vector2 seaward = Vector3::FromYaw(site.bearing).XZ();
    // Walking in from the edge finds the outermost shore in this direction. It has to ask
    // NaturalInland, because Inland depends on the sites that are still being collected.
    float distance = _extent.width * 0.5f;
    while (distance > 0.0f && NaturalInland(seaward * distance) < 0.0f) {
        distance -= 0.5f;
    }
    return {seaward * distance, seaward, site.radius};
}

float IslandShape::Inland(Vector2 point) const {
    float inland = NaturalInland(point);
    for (const Site& site : _sites) {
        const float waterfront = BehindWaterfront(site, point) + Noise(Nibbles, point, 7.0f) * 0.9f;
        inland = Math::SmoothStep(waterfront, inland, FromClearing(site, point) / SiteBlend);
    }
    return inland;
}

float IslandShape::FromSites(Vector2 point) const {
    // Without sites this stays wider than SiteBlend, so the blends that divide by it come out
    // fully natural.
    float distance = _extent.width;
    for (const Site& site : _sites) {
        distance = std::min(distance, FromClearing(site, point));
    }
    return distance;
}

float IslandShape::WithinMeadow(Vector2 point) const {
    const float natural =
        std::min(_plan.biome.beachWidth, _girth * 0.3f) * (1.0f + 0.8f * Noise(BeachWidth, point, 24.0f));
    const float beach = Math::SmoothStep(SiteBeachWidth, std::max(natural, 2.5f), FromSites(point) / SiteBlend);
    return Inland(point) - beach + Noise(MeadowEdge, point, 4.5f) * 1.1f;
}

float IslandShape::WithinTerrace(int terrace, Vector2 point) const {
    // The hills lean north, where they hide the least from the camera, and may reach the water as sea cliffs.
    const float highland = NaturalInland(point) + Noise(Highland, point, _girth * 0.8f) * _girth * 0.5f +
                           Math::Clamp(point.y * 0.4f, -_girth * 0.2f, _girth * 0.4f);
    const auto step = static_cast<float>(terrace);
    // With three terraces the feet lie at 0.48, 0.65 and 0.81 of the girth. The division is sound
    // because Within turns away levels above the top, so there is at least one terrace here.
    const float foot = _girth * (0.48f + 0.5f * step / static_cast<float>(_terraceCount));
    const float ledge = 4.5f * step;
    const float within = std::min({highland - foot, Inland(point) - 1.5f - ledge, FromSites(point) - 3.0f - ledge});
    return within + Noise(Crags + 16 * terrace, point, 6.0f) * 1.3f;
}

float IslandShape::Within(int level, Vector2 point) const {
    if (level > TopLevel()) {
        return -_extent.width;
    }
    if (level == Beach) {
        return Inland(point) + SubmergedBeach;
    }
    return level == Meadow ? WithinMeadow(point) : WithinTerrace(level - FirstTerrace, point);
}

Vector2 IslandShape::Outward(int level, Vector2 point) const {
    // Within grows towards the inside, so the value behind minus the value ahead is positive where
    // the edge faces.
    const auto fall = [&](Vector2 step) { return Within(level, point - step) - Within(level, point + step); };
    return Vector2{fall({2.0f, 0.0f}), fall({0.0f, 2.0f})}.Normalized();
}

float IslandShape::Height(int level, Vector2 point) const {
    if (level == Beach) {
        // The sand levels off 4.5 inland, and dips below zero under the water.
        return std::min(Inland(point) * BeachSlope, BeachHeight);
    }
    if (level == Meadow) {
        // The relief fades to nothing at a clearing and at the meadow's edge, so sites lie exactly
        // at GroundHeight.
        const float wildness = Math::Clamp01(std::min(FromSites(point), WithinMeadow(point)) / 6.0f);
        return GroundHeight + wildness * (0.5f + 0.7f * Noise(Swell, point, 9.0f));
    }
    // For a height of 18 and three terraces, the levels lie at 7, 12.5 and 18 before the noise.
    const float share = static_cast<float>(level - Meadow) / static_cast<float>(_terraceCount);
    return Math::Lerp(GroundHeight, _plan.height, share) + 0.9f * Noise(Swell + 16 * level, point, 13.0f);
}

int IslandShape::LevelAt(Vector2 point) const {
    int level = TopLevel();
    // The beach is the answer at sea too, so callers that need dry land must also ask Inland.
    while (level > Beach && Within(level, point) < 0.0f) {
        --level;
    }
    return level;
}

} // namespace Art
