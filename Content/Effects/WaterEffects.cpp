/*
 * Builds the water effects of ships and shots out of two kinds of layer: foam that is drawn on the
 * sea, and wave marks on their own layer that stir the wave picture. Small helpers each add one
 * system to the object they are given, and the four public builders combine them on the object and
 * its children. Sizes, speeds and rates are scaled by the hull's measures or by a size factor, so
 * one set of numbers serves every ship and shot. Half beams divide the rates over distance and
 * must be above zero.
 */
#include "Content/Effects/WaterEffects.h"

#include "Content/Sea/SeaCatalogue.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Layers.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Color Spray = Color::Hex(0xD8F4FF);

// Foam is at its densest when it appears and has lost about half by 60% of its life. A density of
// 0.85 gives 0.85, then 0.44, then 0.
Gradient Dissolving(float density) {
    return {{0.0f, Color::White.WithAlpha(density)},
            {0.6f, Color::White.WithAlpha(density * 0.52f)},
            {1.0f, Color::White.WithAlpha(0.0f)}};
}

// Lies flat on the water, with the sea's own foam material. The caller still has to set when it
// emits, its life and its size.
ParticleSystem& AddFoam(GameObject& object) {
    auto& foam = object.AddComponent<ParticleSystem>();
    foam.SetMaterial(PerRun<SeaCatalogue>().foam);
    foam.facing = ParticleSystem::Facing::Flat;
    return foam;
}

/// Fresh froth and stirred water, as the wave picture holds them (WaveMark.glsl).
constexpr Color Froth{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Stirred{0.0f, 1.0f, 0.0f, 1.0f};

/// Froth that settles into stirred water and then calms, drawn with this much cover at its strongest.
Gradient Settling(float cover) {
    // Green stays at 1 while red falls from 1 through 0.25 to 0, which is froth turning into
    // stirred water. The cover starts at 0, so a mark does not pop into the picture: with 0.55 it
    // peaks at 8% of the life and is down to 0.44 at 30%.
    return {{0.0f, Froth.WithAlpha(0.0f)},
            {0.08f, Froth.WithAlpha(cover)},
            {0.3f, Color::Lerp(Froth, Stirred, 0.75f).WithAlpha(cover * 0.8f)},
            {1.0f, Stirred.WithAlpha(0.0f)}};
}

/// What the wave camera sees of an effect, and the main camera never does: the water it leaves stirred, which the sea
/// turns into lasting foam and broken ripples.
ParticleSystem& AddWaveMarks(GameObject& parent) {
    // The marks need a child of their own, since the layer is set on the whole object and would
    // otherwise take the visible foam with it.
    GameObject& object = parent.CreateChild("WaveMarks");
    object.SetLayer(Corvane::Layers::Waves);
    auto& marks = object.AddComponent<ParticleSystem>();
    marks.SetMaterial(Material::Shared("WaveMark"));
    marks.facing = ParticleSystem::Facing::Flat;
    return marks;
}

/// The long track that a hull leaves behind it, broadening as it calms. It is stirred by the run of the hull, aft of
/// the middle: marks laid along the whole keel would fan out across the water that the bow swings over in a turn.
void AddWakeMarks(GameObject& object, float hullLength, float halfBeam) {
    ParticleSystem& marks = AddWaveMarks(object);
    marks.loops = true;
    // Tied to distance, the track is equally dense at any speed. With a half beam of 2 there is a
    // mark every 2 / 1.2 = 1.7 units, each at least 2.6 * 2 * 0.8 = 4.2 across when it appears, so
    // they overlap without gaps.
    marks.rateOverDistance = 1.2f / halfBeam;
    marks.rateOverTime = 0.6f; // A ship at rest still stirs the water about it.
    marks.shape = ParticleSystem::Shape::Box;
    marks.boxSize = {0, 0, hullLength * 0.25f};
    marks.startLifetime = {9.0f, 11.0f};
    marks.startSize = FloatRange(2.6f, 3.0f) * halfBeam;
    marks.sizeOverLifetime = Curve::Linear({{0.0f, 0.8f}, {1.0f, 2.4f}});
    marks.colorOverLifetime = Settling(0.55f);
}

GameObject& ChildAt(GameObject& parent, std::string name, float z) {
    GameObject& child = parent.CreateChild(std::move(name));
    child.GetTransform().SetLocalPosition({0, 0, z});
    return child;
}

/// One arm of the V that spreads from the bow.
void AddBowWave(GameObject& bow, float side, float halfBeam) {
    ParticleSystem& wave = AddFoam(bow);
    wave.loops = true;
    wave.rateOverDistance = 5.0f / halfBeam;
    // Turns the cone from +y to +z and then sideways: to +x for a side of 1, to -x for -1. With no
    // spread, the foam leaves square to the hull, and the ship's own way draws it out into a
    // slanting arm.
    wave.shapeRotation = Quaternion::Euler(90, 90 * side, 0);
    wave.coneAngle = 0.0f;
    wave.startLifetime = {2.1f, 2.5f};
    // With a drag of 1, the foam ends about 2.8 to 3.1 half beams out from the bow, whatever the
    // ship's size.
    wave.startSpeed = FloatRange(3.2f, 3.4f) * halfBeam;
    wave.drag = 1.0f;
    wave.startSize = FloatRange(0.95f, 1.15f) * halfBeam;
    wave.sizeOverLifetime = Curve::Linear({{0.0f, 0.8f}, {0.2f, 1.1f}, {1.0f, 1.2f}});
    wave.colorOverLifetime = Dissolving(1.0f);
}

void AddSternWake(GameObject& stern, float halfBeam) {
    ParticleSystem& wake = AddFoam(stern);
    wake.loops = true;
    // One patch every 0.56 half beams, each at least 1.7 half beams wide, so the wake reads as one
    // band.
    wake.rateOverDistance = 1.8f / halfBeam;
    wake.radius = halfBeam * 0.25f;
    wake.startLifetime = {2.4f, 3.0f};
    wake.startSize = FloatRange(1.7f, 2.0f) * halfBeam;
    wake.sizeOverLifetime = Curve::Linear({{0.0f, 1.0f}, {1.0f, 1.45f}});
    wake.colorOverLifetime = Dissolving(0.85f);
}

void AddColumn(GameObject& object, float size) {
    auto& column = object.AddComponent<ParticleSystem>();
    column.bursts = {{0.0f, 2}};
    column.sprite = Sprite("Effects/Plume");
    column.aspect = 1.9f; // It faces the camera: from so high above, an upright one would shrink to a line.
    column.shapeRotation = Quaternion::Euler(45, 0, 0);
    column.coneAngle = 8.0f;
    // Speed, gravity and particle size grow with the size, while drag and lifetime do not. A
    // larger splash therefore has the same shape and lasts as long as a small one.
    column.startSpeed = 26.0f * size;
    column.drag = 6.0f;
    column.gravity = 12.0f * size;
    column.startRotation = {-9.0f, 9.0f};
    column.startLifetime = 0.8f;
    column.startSize = FloatRange(3.6f, 4.6f) * size;
    column.sizeOverLifetime = Curve::Linear({{0.0f, 0.25f}, {0.15f, 0.85f}, {0.4f, 1.0f}, {1.0f, 0.6f}});
    column.colorOverLifetime = {{0.5f, Color::White}, {1.0f, Spray.WithAlpha(0.0f)}};
}

void AddDrops(GameObject& object, float size) {
    auto& drops = object.AddComponent<ParticleSystem>();
    drops.bursts = {{0.0f, 16}};
    drops.sprite = Sprite("Effects/Drop");
    drops.otherStartColor = Spray;
    drops.radius = 0.6f * size;
    drops.coneAngle = 20.0f;
    drops.startLifetime = {0.7f, 1.1f};
    drops.startSpeed = FloatRange(11.0f, 21.0f) * size;
    // Scaled like the speed, so the time in the air does not depend on the size: straight up, 2 *
    // 11 / 36 = 0.6 seconds for the slowest drop and 2 * 21 / 36 = 1.2 for the fastest.
    drops.gravity = 36.0f * size;
    drops.startSize = FloatRange(0.35f, 0.8f) * size;
    drops.sizeOverLifetime = Curve::Linear({{0.5f, 1.0f}, {1.0f, 0.2f}});
}

void AddRings(GameObject& object, float size) {
    ParticleSystem& rings = AddFoam(object);
    // A second ring follows the first and is gone at 0.3 + 1.4 = 1.7 seconds, just before the
    // froth of a splash.
    rings.bursts = {{0.0f, 1}, {0.3f, 1}};
    rings.sprite = Sprite("Effects/Ring");
    rings.startLifetime = 1.4f;
    rings.startSize = 9.0f * size;
    rings.sizeOverLifetime = Curve::Linear({{0.0f, 0.2f}, {0.2f, 0.55f}, {0.5f, 0.8f}, {1.0f, 1.0f}});
    rings.colorOverLifetime = Dissolving(1.0f);
}

} // namespace

ParticleSystem& BuildWake(GameObject& object, float hullLength, float halfBeam) {
    ParticleSystem& lapping = AddFoam(object);
    lapping.loops = true;
    lapping.rateOverTime = 7.0f;
    lapping.shape = ParticleSystem::Shape::Box;
    // Leaves a half beam free at each end, which the patches fill: at birth they reach 3.1 * 0.7 /
    // 2 = 1.09 half beams from their centre. The hull must be longer than its full beam, or the
    // length turns negative.
    lapping.boxSize = {0, 0, hullLength - 2.0f * halfBeam};
    lapping.startLifetime = 1.6f;
    lapping.startSize = halfBeam * 3.1f;
    lapping.sizeOverLifetime = Curve::Linear({{0.0f, 0.7f}, {1.0f, 1.2f}});
    // Fades in as well as out, because new patches keep appearing beside a ship at rest, where a
    // sudden start would show.
    lapping.colorOverLifetime = {{0.0f, Color::White.WithAlpha(0.0f)},
                                 {0.3f, Color::White.WithAlpha(0.55f)},
                                 {1.0f, Color::White.WithAlpha(0.0f)}};

    AddBowWave(ChildAt(object, "LeftBowWave", hullLength * 0.47f), -1.0f, halfBeam);
    AddBowWave(ChildAt(object, "RightBowWave", hullLength * 0.47f), 1.0f, halfBeam);
    AddSternWake(ChildAt(object, "SternWake", hullLength * -0.35f), halfBeam);
    // With the box of a quarter hull length, the marks start between 0.095 and 0.345 of the length
    // aft of the middle. For a hull of 20 that is 1.9 to 6.9 units.
    AddWakeMarks(ChildAt(object, "Run", hullLength * -0.22f), hullLength, halfBeam);
    return lapping;
}

// The system sits on the WaveMarks child and the object itself gets none, so a caller must use the
// returned one to play or stop it.
ParticleSystem& BuildMooringStir(GameObject& object, float hullLength, float halfBeam) {
    ParticleSystem& marks = AddWaveMarks(object);
    marks.loops = true;
    marks.rateOverTime = 1.5f;
    marks.shape = ParticleSystem::Shape::Box;
    marks.boxSize = {halfBeam, 0, hullLength * 0.7f};
    marks.startLifetime = {5.0f, 6.0f};
    marks.startSize = FloatRange(2.4f, 2.8f) * halfBeam;
    marks.sizeOverLifetime = Curve::Linear({{0.0f, 0.9f}, {1.0f, 1.8f}});
    marks.colorOverLifetime = Settling(0.4f);
    return marks;
}

ParticleSystem& BuildWreckFoam(GameObject& object, float hullLength) {
    // On a child, because the foam below takes the object's own place. A hull of 20 gives a size
    // of 5 and rings that spread to 45 units.
    AddRings(object.CreateChild("Rings"), hullLength * 0.25f);
    ParticleSystem& foam = AddFoam(object);
    foam.duration = 10.0f;
    foam.rateOverTime = 6.0f;
    foam.shape = ParticleSystem::Shape::Box;
    foam.boxSize = {hullLength * 0.15f, 0.0f, hullLength * 0.8f};
    foam.startLifetime = 2.0f;
    foam.startSize = hullLength * 0.55f;
    foam.sizeOverLifetime = Curve::Linear({{0.0f, 0.5f}, {1.0f, 1.2f}});
    foam.colorOverLifetime = Dissolving(0.8f);

    ParticleSystem& marks = AddWaveMarks(object);
    // Both stop emitting together after 10 seconds. The last foam is gone at 12 and the last marks
    // at 16, so the sea calms after the foam has left.
    marks.duration = foam.duration;
    marks.rateOverTime = 1.5f;
    marks.shape = ParticleSystem::Shape::Box;
    marks.boxSize = foam.boxSize;
    marks.startLifetime = 6.0f;
    marks.startSize = hullLength * 0.9f;
    marks.sizeOverLifetime = Curve::Linear({{0.0f, 0.6f}, {1.0f, 1.5f}});
    marks.colorOverLifetime = Settling(0.7f);
    return foam;
}

ParticleSystem& BuildSplash(GameObject& object, float size) {
    AddColumn(object, size);
    AddDrops(object.CreateChild("Drops"), size);
    AddRings(object.CreateChild("Rings"), size);

    ParticleSystem& froth = AddFoam(object.CreateChild("Froth"));
    froth.bursts = {{0.0f, 1}};
    froth.startLifetime = 1.8f;
    froth.startSize = 5.0f * size;
    froth.sizeOverLifetime = Curve::Linear({{0.0f, 0.5f}, {0.2f, 0.9f}, {1.0f, 1.1f}});
    froth.colorOverLifetime = Dissolving(1.0f);

    ParticleSystem& marks = AddWaveMarks(object);
    marks.bursts = {{0.0f, 1}};
    marks.startLifetime = froth.startLifetime; // A pooled splash is back as soon as before.
    marks.startSize = 8.0f * size;
    marks.sizeOverLifetime = Curve::Linear({{0.0f, 0.5f}, {1.0f, 1.6f}});
    marks.colorOverLifetime = Settling(0.8f);
    // AddColumn put the column on the object itself and everything else went to children, so this
    // finds the column. Another system placed directly on the object would make the lookup
    // ambiguous.
    return *object.GetComponent<ParticleSystem>();
}

} // namespace Content
