/*
 * Builds the particle effects of battle out of a few shared layers such as puffs, fire, sparks and
 * splinters. Each layer starts as a short burst whose fields are then overwritten, so the order
 * counts: a builder adjusts a layer only after the helper has set its defaults. The public
 * builders put the extra layers on child objects and the main one on the object itself, and return
 * that main system.
 */
#include "Content/Effects/BattleEffects.h"

#include "Content/Effects/WaterEffects.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Transform.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Color Ember = Color::Hex(0xFFC850);
constexpr Color Soot = Color::Hex(0x3C3438);

// The alpha falls from the key at `from` to zero at the end of life. With from = 0.3 and an alpha
// of 0.8, it is 0.4 at 0.65, halfway between the keys. The hue stays the same, so the fade does
// not darken.
Gradient FadingOut(Color color, float from) {
    return {{from, color}, {1.0f, color.WithAlpha(0.0f)}};
}

Gradient Burning() {
    return {{0.0f, Color::Hex(0xFFF6C0)},
            {0.35f, Color::Hex(0xFFC030)},
            {0.75f, Color::Hex(0xFF7020, 0.95f)},
            {1.0f, Color::Hex(0xFF7020, 0.0f)}};
}

// The common start of the layers. A count of 0 is used for systems that emit by rate or distance
// instead, which their builders set afterwards.
ParticleSystem& AddBurst(GameObject& object, int count) {
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.duration = 0.1f;
    burst.bursts = {{0.0f, count}};
    burst.shape = ParticleSystem::Shape::Hemisphere;
    burst.radius = 0.3f;
    burst.startRotation = {0.0f, 360.0f};
    return burst;
}

/// Turns a burst into a steady stream.
ParticleSystem& Looping(ParticleSystem& system, float rate, float radius) {
    // A burst left in place would go off again at the start of each one-second round.
    system.bursts.clear();
    system.duration = 1.0f;
    system.loops = true;
    system.rateOverTime = rate;
    system.radius = radius;
    return system;
}

ParticleSystem& AddPuffs(GameObject& object, int count, float size, Color color) {
    ParticleSystem& puffs = AddBurst(object, count);
    puffs.sprite = Sprite("Effects/Puff");
    puffs.startLifetime = {0.8f, 1.4f};
    // Speed and size grow by the same factor, which keeps the cloud's proportions: at size 2,
    // speeds run from 10 to 24 and puffs from 4 to 6.4.
    puffs.startSpeed = FloatRange(5.0f, 12.0f) * size;
    puffs.drag = 4.5f;
    // Negative gravity makes the puffs rise, whereas sparks and splinters have a positive one and
    // fall.
    puffs.gravity = -7.0f;
    puffs.startSize = FloatRange(2.0f, 3.2f) * size;
    puffs.startRotation = {-25.0f, 25.0f};
    puffs.spin = {-25.0f, 25.0f};
    puffs.sizeOverLifetime = Curve::Linear({{0.0f, 0.35f}, {0.15f, 0.9f}, {1.0f, 1.3f}});
    puffs.colorOverLifetime = FadingOut(color, 0.3f);
    return puffs;
}

ParticleSystem& AddFireball(GameObject& object, int count, float size) {
    // The white never shows, since Burning replaces the one gradient that AddPuffs makes from it.
    ParticleSystem& fire = AddPuffs(object, count, size, Color::White);
    fire.sortingOrder = 1; // Over its own smoke.
    fire.startLifetime = {0.4f, 0.7f};
    fire.sizeOverLifetime = Curve::Linear({{0.0f, 0.35f}, {0.15f, 0.95f}, {0.55f, 1.1f}, {1.0f, 0.4f}});
    fire.colorOverLifetime = Burning();
    return fire;
}

ParticleSystem& AddStar(GameObject& object, float size) {
    ParticleSystem& star = AddBurst(object, 1);
    star.sortingOrder = 2;
    star.sprite = Sprite("Effects/Flash");
    star.startLifetime = 0.2f;
    star.startSize = size;
    star.sizeOverLifetime = Curve::Linear({{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 0.3f}});
    return star;
}

ParticleSystem& AddSparks(GameObject& object, int count, float speed) {
    ParticleSystem& sparks = AddBurst(object, count);
    sparks.sortingOrder = 2;
    sparks.SetMaterial(Material::Shared("ParticleGlow"));
    sparks.facing = ParticleSystem::Facing::Stretched;
    sparks.stretch = 0.05f;
    sparks.startLifetime = {0.35f, 0.8f};
    // The argument is the top speed: 38 gives sparks between 19 and 38.
    sparks.startSpeed = FloatRange(0.5f, 1.0f) * speed;
    sparks.drag = 2.5f;
    sparks.gravity = 14.0f;
    sparks.startSize = 0.5f;
    sparks.colorOverLifetime = {{0.4f, Ember}, {1.0f, Color::Hex(0xFF5010, 0.0f)}};
    return sparks;
}

ParticleSystem& AddSplinters(GameObject& object, int count, float size) {
    ParticleSystem& splinters = AddBurst(object, count);
    splinters.sortingOrder = 2;
    splinters.sprite = Sprite("Effects/Splinter");
    splinters.shape = ParticleSystem::Shape::Cone;
    splinters.coneAngle = 55.0f;
    splinters.startColor = Color::Hex(0xF0C080);
    splinters.otherStartColor = Color::Hex(0x9A6034);
    splinters.startLifetime = {0.7f, 1.1f};
    // The square root holds back large effects: at size 4, splinters fly only twice as fast and
    // are twice as long as at size 1, while puffs would grow fourfold.
    splinters.startSpeed = FloatRange(8.0f, 17.0f) * std::sqrt(size);
    splinters.gravity = 28.0f;
    splinters.startSize = FloatRange(0.9f, 1.9f) * std::sqrt(size);
    splinters.spin = {-600.0f, 600.0f};
    splinters.sizeOverLifetime = Curve::Linear({{0.75f, 1.0f}, {1.0f, 0.2f}});
    return splinters;
}

void AddShockRing(GameObject& object, float size, Color color) {
    ParticleSystem& ring = AddBurst(object, 1);
    ring.sprite = Sprite("Effects/Ring");
    ring.facing = ParticleSystem::Facing::Flat;
    ring.startLifetime = 0.45f;
    // The curve ends at 1, so this is the ring's final width: a ring of 26 starts at 26 * 0.15 =
    // 3.9.
    ring.startSize = size;
    ring.sizeOverLifetime = Curve::Linear({{0.0f, 0.15f}, {0.35f, 0.75f}, {1.0f, 1.0f}});
    ring.colorOverLifetime = FadingOut(color, 0.1f);
}

int Scaled(float count, float size) {
    // Rounding up keeps at least one particle for any positive size: 4 * 0.2 = 0.8 becomes 1.
    return Math::CeilToInt(count * size);
}

} // namespace

ParticleSystem& BuildHullHit(GameObject& object, float size) {
    AddStar(object.CreateChild("Star"), 6.0f * size);
    AddSplinters(object.CreateChild("Splinters"), Scaled(10.0f, size), size);
    return AddPuffs(object, Scaled(4.0f, size), size, Color::Hex(0xC8B49C, 0.85f));
}

ParticleSystem& BuildRubble(GameObject& object) {
    ParticleSystem& chips = AddSplinters(object.CreateChild("Chips"), 9, 0.6f);
    chips.sprite = Sprite("Effects/Chip");
    // Both colours must be replaced, or the wood tone of the splinters would mix with the stone.
    chips.startColor = Color::Hex(0xC8C4BC);
    chips.otherStartColor = Color::Hex(0x847C78);
    return AddPuffs(object, 6, 1.1f, Color::Hex(0xE0D4BC, 0.9f));
}

ParticleSystem& BuildExplosion(GameObject& object, float size) {
    ParticleSystem& smoke = AddPuffs(object.CreateChild("Smoke"), 9, 1.9f * size, Soot.WithAlpha(0.8f));
    // The smoke lives two to six times as long as the fire, at 0.4 to 0.7 seconds, and rises
    // faster than plain puffs, so it remains after the flames.
    smoke.startLifetime = {1.4f, 2.4f};
    smoke.gravity = -12.0f;
    AddStar(object.CreateChild("Star"), 15.0f * size);
    AddSparks(object.CreateChild("Sparks"), 16, 38.0f * size);
    AddSplinters(object.CreateChild("Splinters"), 14, 1.6f * size);
    AddShockRing(object.CreateChild("Ring"), 26.0f * size, Color::Hex(0xFFE8B0, 0.8f));
    return AddFireball(object, 10, 1.7f * size);
}

ParticleSystem& BuildShipBlast(GameObject& object, float hullLength) {
    constexpr float LengthAtSizeOne = 13.0f;
    constexpr float BurnSeconds = 6.0f;
    // A hull of 13 gives size 1 and one of 52 gives 2, so a ship four times as long makes a blast
    // of twice the size. The length must be positive.
    const float size = std::sqrt(hullLength / LengthAtSizeOne);
    // Spreads the emission over a box along the hull's z axis: a hull of 50 with a share of 0.8
    // gets a box 6 wide and 40 long. It must come after the Add function, which sets a shape of
    // its own. Returning the system lets these calls nest.
    const auto alongHull = [hullLength](ParticleSystem& system, float share) -> ParticleSystem& {
        system.shape = ParticleSystem::Shape::Box;
        system.boxSize = {hullLength * 0.12f, 0.0f, hullLength * share};
        return system;
    };
    // The particle total is rate times seconds: 16 a second for 6 seconds makes 96 flames, and 7 a
    // second makes 42 puffs of smoke.
    const auto forAWhile = [](ParticleSystem& system, float rate) -> ParticleSystem& {
        system.duration = BurnSeconds;
        system.rateOverTime = rate;
        return system;
    };

    alongHull(AddFireball(object.CreateChild("Fireballs"), 12, 1.5f * size), 0.8f).startLifetime = {0.5f, 1.0f};
    AddSplinters(object.CreateChild("Planks"), 18, 2.6f * size).radius = hullLength * 0.2f;
    forAWhile(alongHull(AddFireball(object.CreateChild("Flames"), 0, 0.9f * size), 0.45f), 16.0f);
    ParticleSystem& smoke =
        forAWhile(alongHull(AddPuffs(object.CreateChild("Pall"), 0, 1.5f * size, Soot.WithAlpha(0.5f)), 0.4f), 7.0f);
    smoke.startLifetime = {1.8f, 2.8f};
    smoke.gravity = -24.0f;
    smoke.velocityOverLifetime = {1.5f, 0.0f, 0.8f};
    BuildWreckFoam(object.CreateChild("Foam"), hullLength);
    // The explosion takes the root object and adds children of its own, so the names above differ
    // from its names. The caller gets the root's fireball, whose duration of 0.1 seconds says
    // nothing of the six-second burn on the children.
    return BuildExplosion(object, 1.25f * size);
}

ParticleSystem& BuildFireBurst(GameObject& object) {
    AddPuffs(object.CreateChild("Smoke"), 4, 1.1f, Soot.WithAlpha(0.7f));
    AddSparks(object.CreateChild("Sparks"), 12, 22.0f);
    AddSplinters(object.CreateChild("Splinters"), 5, 1.0f);
    return AddFireball(object, 8, 1.05f);
}

ParticleSystem& BuildFlash(GameObject& object) {
    // Without gravity the glitter spreads evenly and does not rain down.
    AddSparks(object.CreateChild("Glitter"), 22, 26.0f).gravity = 0.0f;
    AddShockRing(object.CreateChild("Ring"), 18.0f, Ember);
    ParticleSystem& star = AddStar(object, 11.0f);
    star.startLifetime = 0.35f;
    return star;
}

ParticleSystem& BuildFlameTrail(GameObject& object) {
    // The rate over time is 0, so flames come only from movement: at 1.3 per unit, a path of 10
    // units leaves 13, and an object at rest leaves none.
    ParticleSystem& flames = Looping(AddFireball(object, 0, 0.62f), 0.0f, 0.15f);
    flames.rateOverDistance = 1.3f;
    flames.startLifetime = {0.22f, 0.38f};
    flames.sizeOverLifetime = Curve::Linear({{0.0f, 1.0f}, {1.0f, 0.4f}});
    return flames;
}

ParticleSystem& BuildSkirmish(GameObject& object) {
    // A star lives 0.2 seconds, so 11 a second keep about two in view at once. Looping also drops
    // the single burst that AddStar brings.
    Looping(AddStar(object.CreateChild("Blades"), 2.6f), 11.0f, 3.2f);
    Looping(AddSparks(object.CreateChild("Sparks"), 0, 14.0f), 22.0f, 2.5f);
    return Looping(AddPuffs(object, 0, 0.9f, Color::Hex(0xF0E8DC, 0.75f)), 9.0f, 2.5f);
}

ParticleSystem& BuildDefeatSmoke(GameObject& object) {
    // With 8 puffs a second that live 1.8 to 2.6 seconds, about 14 to 21 are in the air at once,
    // which is the figure to watch when raising either value.
    ParticleSystem& smoke = Looping(AddPuffs(object, 0, 1.3f, Soot.WithAlpha(0.65f)), 8.0f, 2.0f);
    smoke.startLifetime = {1.8f, 2.6f};
    smoke.gravity = -20.0f;
    return smoke;
}

} // namespace Content
