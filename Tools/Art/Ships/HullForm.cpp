/*
 * Turns a z and a level into a point on a curved hull. Skin combines the outline seen from above,
 * the cross-section, the sheer and the rake, and the other placing methods build on it, so a
 * change there moves everything aboard. The design is held by reference and must outlive the form.
 */
#include "Tools/Art/Ships/HullForm.h"

namespace Art {
namespace {

constexpr float Tumblehome = 0.17f; // These three are run per unit of height.
constexpr float BowRake = 0.42f;
constexpr float SternRake = 0.2f;
constexpr float WidestLevel = 0.55f;
constexpr float BowShoulder = 0.1f; // Where the bow begins to narrow, as a fraction of the half-length.
constexpr float ProbeStep = 0.05f;

constexpr std::array StationFractions{0.97f, 0.91f, 0.82f, 0.7f, 0.55f, 0.35f, 0.1f, -0.2f, -0.5f, -0.77f};

} // namespace

float HullForm::Sheer(float z) const {
    const float along = z / Bow();
    return along * along * (z > 0.0f ? _design.bowSheer : _design.sternSheer);
}

// Where two decks meet, the aft one counts; beyond the last deck, its rise still holds.
float HullForm::DeckLevel(float z) const {
    const auto deck = std::ranges::find_if(_design.decks, [z](const Deck& candidate) { return z <= candidate.to; });
    return _design.freeboard + (deck != _design.decks.end() ? *deck : _design.decks.back()).rise;
}

// Rake is 0 at the freeboard: at the ends, levels above it lean outwards and those below tuck in.
// The cube keeps this slight until close to bow and stern.
Vector3 HullForm::Skin(float z, float level) const {
    const float along = z / Bow();
    const float rake = along * along * along * (z > 0.0f ? BowRake : SternRake);
    return {PlanWidth(z) * SectionWidth(level), level + Sheer(z) * Math::Clamp01(level / _design.freeboard),
            z + rake * (level - _design.freeboard)};
}

Vector3 HullForm::OnDeck(float x, float z) const {
    const Vector3 edge = Skin(z, DeckLevel(z));
    return {x, edge.y, edge.z};
}

Mesh HullForm::OnSkin(const Mesh& mesh, float z, float level) const {
    const Vector3 point = Skin(z, level);
    const Vector3 up = Skin(z, level + ProbeStep) - point;
    // The slopes aft and upwards are measured over a small step, and their cross product points
    // away from the hull.
    const Vector3 outward = Vector3::Cross(Skin(z - ProbeStep, level) - point, up);
    return mesh.Rotated(Quaternion::LookRotation(outward.Normalized())).Moved(point);
}

Mesh HullForm::OnTransom(const Mesh& mesh, float x, float level) const {
    const Vector3 edge = Skin(Stern(), level);
    return mesh.Rotated(Quaternion::LookRotation({0, -SternRake, -1})).Moved(x, edge.y, edge.z);
}

std::vector<float> HullForm::Stations(float from, float to) const {
    constexpr float MinGap = 0.1f;
    // Both ends are included whatever the gap, so stretches that meet share a section.
    std::vector<float> stations{to};
    for (const float fraction : StationFractions) {
        if (const float z = fraction * Bow(); z > from + MinGap && z < to - MinGap) {
            stations.push_back(z);
        }
    }
    stations.push_back(from);
    return stations;
}

float HullForm::PlanWidth(float z) const {
    const float along = z / Bow();
    if (along > BowShoulder) {
        return 1.0f - std::pow(Math::InverseLerp(BowShoulder, 1.0f, along), _design.bowFullness);
    }
    return Math::Lerp(1.0f, _design.sternWidth, std::pow(Math::InverseLerp(BowShoulder, -1.0f, along), 2.6f));
}

// Above the widest level the side leans in: a half-beam of 2 narrows to 1.83 one unit higher.
// Below it the section is a quarter ellipse that closes at the keel.
float HullForm::SectionWidth(float level) const {
    if (level >= WidestLevel) {
        return _design.halfBeam - (level - WidestLevel) * Tumblehome;
    }
    const float depth = Math::InverseLerp(WidestLevel, -Draught(), level);
    return _design.halfBeam * std::sqrt(1.0f - depth * depth);
}

} // namespace Art
