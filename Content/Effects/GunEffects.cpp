/*
 * Builds the one-shot blast of a gun from four particle systems: smoke on the object itself, and
 * flame, glare and sparks on children. All four start from the same short burst along +z and then
 * differ in look, speed and drag. The smoke lives longest, up to 2.1 seconds against half a second
 * at most for the rest.
 */
#include "Content/Effects/GunEffects.h"

#include "Engine/Render/ParticleSystem.h"

namespace Content {

using namespace Engine;

namespace {

// Releases all its particles at time 0. The cone opens along +y by itself, so the turn of 90
// degrees about x lays it along the muzzle's +z. A spread of 0 sends everything straight ahead.
ParticleSystem& AddBlast(GameObject& object, int count, float spread) {
    auto& blast = object.AddComponent<ParticleSystem>();
    blast.duration = 0.1f;
    blast.bursts = {{0.0f, count}};
    blast.shapeRotation = Quaternion::Euler(90, 0, 0);
    blast.coneAngle = spread;
    return blast;
}

void AddFlame(GameObject& object) {
    ParticleSystem& flame = AddBlast(object, 4, 7.0f);
    flame.sortingOrder = 1; // Over its own smoke.
    flame.sprite = Sprite("Effects/Flash");
    flame.startLifetime = {0.14f, 0.22f};
    // Drag stops a particle after about speed / drag, so the fastest flames reach no more than 40
    // / 9 = 4.4 units.
    flame.startSpeed = {8.0f, 40.0f};
    flame.drag = 9.0f;
    flame.startSize = {2.8f, 4.2f};
    flame.startRotation = {0.0f, 360.0f};
    flame.sizeOverLifetime = Curve::Linear({{0.0f, 0.6f}, {0.25f, 1.0f}, {1.0f, 0.3f}});
}

void AddGlare(GameObject& object) {
    ParticleSystem& glare = AddBlast(object, 1, 0.0f);
    glare.SetMaterial(Material::Shared("ParticleGlow"));
    glare.startLifetime = 0.2f;
    glare.startSpeed = 14.0f;
    glare.startSize = 8.0f;
    glare.colorOverLifetime = {{0.0f, Color::Hex(0xFF9A30, 0.7f)}, {1.0f, Color::Hex(0xFF5010, 0.0f)}};
}

void AddSparks(GameObject& object) {
    ParticleSystem& sparks = AddBlast(object, 6, 22.0f);
    sparks.SetMaterial(Material::Shared("ParticleGlow"));
    sparks.facing = ParticleSystem::Facing::Stretched;
    sparks.stretch = 0.04f;
    sparks.startLifetime = {0.25f, 0.5f};
    sparks.startSpeed = {22.0f, 40.0f};
    sparks.drag = 3.5f;
    sparks.startSize = 0.45f;
    // The colour holds until 40% of the life, then reddens and fades.
    sparks.colorOverLifetime = {{0.4f, Color::Hex(0xFFD060)}, {1.0f, Color::Hex(0xFF6010, 0.0f)}};
}

} // namespace

ParticleSystem& BuildCannonShot(GameObject& object) {
    ParticleSystem& smoke = AddBlast(object, 7, 16.0f);
    smoke.sprite = Sprite("Effects/Puff");
    smoke.otherStartColor = Color::Hex(0xEEEEF2);
    smoke.startLifetime = {1.1f, 2.1f};
    smoke.startSpeed = {10.0f, 44.0f};
    // The puffs come to rest between 10 / 5 = 2 and 44 / 5 = 8.8 units from the muzzle, which
    // strings the smoke out into a plume.
    smoke.drag = 5.0f;
    // Negative gravity lifts the smoke; against the drag it settles at 3 / 5 = 0.6 units a second.
    smoke.gravity = -3.0f;
    smoke.startSize = {2.0f, 3.6f};
    smoke.startRotation = {-25.0f, 25.0f};
    smoke.spin = {-18.0f, 18.0f};
    smoke.sizeOverLifetime = Curve::Linear({{0.0f, 0.3f}, {0.1f, 0.85f}, {0.4f, 1.1f}, {1.0f, 1.3f}});
    smoke.colorOverLifetime = {{0.0f, Color::Hex(0xFFD9A0)},
                               {0.08f, Color::White},
                               {0.4f, Color::White.WithAlpha(0.8f)},
                               {1.0f, Color::White.WithAlpha(0.0f)}};

    AddFlame(object.CreateChild("Flame"));
    AddGlare(object.CreateChild("Glare"));
    AddSparks(object.CreateChild("Sparks"));
    return smoke;
}

} // namespace Content
