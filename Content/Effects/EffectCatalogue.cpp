/*
 * Builds the battle effects: templates that make pooled particle objects, and for each weapon type
 * a set of cues for its shot, hits, splash and trail. The constructor registers templates with the
 * pool by effect type, gives every weapon type the common cues, and then replaces what single
 * types do differently, so the later steps must stay later. Templates keep a reference to the pool
 * and shot cues a pointer to their sound. Both live inside the catalogue, which must stay at one
 * address and outlive what it makes.
 */
#include "Content/Effects/EffectCatalogue.h"

#include "Content/Effects/BattleEffects.h"
#include "Content/Effects/GunEffects.h"
#include "Content/Effects/WaterEffects.h"
#include "Content/Hud/CombatWidgets.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/TrailRenderer.h"
#include "Scripts/VFX/PoolableTrailVFX.h"
#include "Scripts/VFX/PoolableVFX.h"

namespace Content {

using namespace Engine;
using namespace Corvane::VFX;
using Corvane::Weapon::Data::CannonType;
using Corvane::Weapon::Data::WeaponEffectsSet;
using PoolingSystem::VFXPool;
using Sounds::SoundFxType;

namespace {

using ParticleBuilder = std::function<ParticleSystem&(GameObject&)>;

constexpr int InstancesMadeAhead = 2;
constexpr float PelletSize = 0.45f;
constexpr float ShellSplashSize = 2.0f;

// Binds the size now, so that a builder with a size fits where one that takes only the object is
// expected. BuildSplash bound to ShellSplashSize thus splashes at 2.0 for each object it is given.
ParticleBuilder Sized(ParticleSystem& (*build)(GameObject&, float), float size) {
    return [build, size](GameObject& object) -> ParticleSystem& { return build(object, size); };
}

/// It waits for the effect's own Play, which comes after it has been put in its place.
ParticleSystem& BuildWaiting(GameObject& object, const ParticleBuilder& build) {
    ParticleSystem& main = build(object);
    // The builders hang more systems on children, so each one is held back and not just the main
    // one, inactive ones included. A child left out could go off as soon as its object is enabled,
    // before the effect is in place.
    for (const auto& system : object.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->playsOnEnable = false;
    }
    return main;
}

Template<PoolableVFX> Effect(VFXPool& pool, VFXType type, ParticleBuilder build,
                             std::optional<SoundFxType> sound = {}) {
    return {ToString(type), [&pool, type, build, sound](GameObject& object) -> PoolableVFX& {
                auto& effect = object.AddComponent<PoolableVFX>();
                effect.type = type;
                effect.pool = &pool;
                effect.particle = BuildWaiting(object, build);
                effect.playSound = sound.has_value();
                // Without a sound the component keeps the value it was created with, and playSound
                // is false.
                effect.sound = sound.value_or(effect.sound);
                return effect;
            }};
}

/// A ball is a dark dot, lost on a stormy sea: its streak is what the eye follows, so it stays bright for most of its
/// length, and is wide enough to read at a phone's width.
Template<PoolableTrail> Streak(VFXPool& pool, Color head, float seconds) {
    return {"CannonTrail", [&pool, head, seconds](GameObject& object) -> PoolableTrail& {
                auto& trail = object.AddComponent<PoolableTrail>();
                trail.type = VFXType::CannonTrail;
                trail.pool = &pool;
                auto& streak = object.AddComponent<TrailRenderer>();
                streak.time = seconds;
                streak.width = 1.8f;
                // The width runs from 1.8 at the head down to 1.8 * 0.3 = 0.54 at the tail.
                streak.widthAlongLength = Curve::Linear({{0.0f, 1.0f}, {1.0f, 0.3f}});
                streak.colorAlongLength = {
                    {0.0f, head}, {0.5f, Color::White.WithAlpha(0.8f)}, {1.0f, Color::White.WithAlpha(0.0f)}};
                trail.trailRenderer = streak;
                return trail;
            }};
}

// The component is a PoolableTrailVFX but the template is typed as PoolableTrail, so that flames
// and streaks both fit a weapon's trailTemplate.
Template<PoolableTrail> Flames(VFXPool& pool) {
    return {"CannonTrailFire", [&pool](GameObject& object) -> PoolableTrail& {
                auto& trail = object.AddComponent<PoolableTrailVFX>();
                trail.type = VFXType::CannonTrailFire;
                trail.pool = &pool;
                trail.trailEffect = BuildWaiting(object, BuildFlameTrail);
                return trail;
            }};
}

EffectCue Cue(Template<PoolableVFX> effect, float scaleMultiplier = 1.0f) {
    return {.enabled = true, .vfxTemplate = std::move(effect), .scaleMultiplier = scaleMultiplier};
}

} // namespace

EffectCatalogue::EffectCatalogue() {
    // Registers a template under its type and hands it back, so that a weapon's cue can use the
    // same one. It is generic because hits and trails have different component types.
    const auto listed = [this]<class T>(VFXType type, Template<T> source) {
        vfxPool.pool.SetPrefab(type, source);
        return source;
    };
    const auto keyed = [&](VFXType type, ParticleBuilder build, std::optional<SoundFxType> sound = {}) {
        return listed(type, Effect(vfxPool, type, std::move(build), sound));
    };
    vfxPool.name = "VFXPool";
    vfxPool.pool.poolSize = InstancesMadeAhead;
    AddPointers(vfxPool);

    keyed(VFXType::Flash, BuildFlash);
    keyed(VFXType::Skirmish, BuildSkirmish);
    keyed(VFXType::BoardingSmoke, BuildDefeatSmoke);
    keyed(VFXType::ReviveSplash, Sized(BuildSplash, ShellSplashSize), SoundFxType::BigWaterSplash);
    const auto shot = keyed(VFXType::CannonShot, BuildCannonShot);
    const auto rubble = keyed(VFXType::Debris, BuildRubble, SoundFxType::Impact);
    const auto splash = keyed(VFXType::WaterSplash, Sized(BuildSplash, 1.0f), SoundFxType::WaterSplash);
    // Made with Effect and not listed, because the Debris key already belongs to the rubble. Only
    // the cues lead to this one.
    const auto hullHit = Effect(vfxPool, VFXType::Debris, Sized(BuildHullHit, 1.25f));
    const auto streak = listed(VFXType::CannonTrail, Streak(vfxPool, Color::Hex(0xFFF0D0), 0.4f));

    // Every type gets a full set here, so one without its own section below still has each effect.
    // Cue names no sound, and assigning the whole shot replaces any sound it had: SetShotSound has
    // to come after this loop.
    for (const CannonType type : EnumValues<CannonType>) {
        WeaponEffectsSet& set = Set(type);
        set.name = ToString(type);
        set.shot = Cue(shot, PoolableVFX::BaseScale); // Shots are played at scale 1.
        set.shipHit = Cue(hullHit);
        set.obstacleHit = Cue(rubble);
        set.waterSplash = Cue(splash);
        set.trailTemplate = streak;
    }
    SetShotSound(CannonType::Long, "LongShot");
    SetShotSound(CannonType::Fire, "FireShot");
    SetShotSound(CannonType::Mortar, "MortarShot");
    SetShotSound(CannonType::Grapeshot, "GrapeshotShot");
    SetShotSound(CannonType::Multi, "MultiShot");

    Set(CannonType::Multi).shot.scaleMultiplier = 1.0f;

    WeaponEffectsSet& fire = Set(CannonType::Fire);
    fire.shipHit = Cue(keyed(VFXType::ExplosionFire, BuildFireBurst));
    fire.trailTemplate = listed(VFXType::CannonTrailFire, Flames(vfxPool));

    WeaponEffectsSet& mortar = Set(CannonType::Mortar);
    mortar.shipHit = Cue(keyed(VFXType::Explosion, Sized(BuildExplosion, 1.0f), SoundFxType::Impact), 0.8f);
    // A copy of the cue, so rock gets the same explosion at 0.8 as timber, in place of the common
    // rubble.
    mortar.obstacleHit = mortar.shipHit;
    mortar.waterSplash =
        Cue(keyed(VFXType::MortarWaterSplash, Sized(BuildSplash, ShellSplashSize), SoundFxType::BigWaterSplash), 0.8f);
    // Shares its type with the common streak but is not listed, which keeps the pale one under
    // CannonTrail in the pool.
    mortar.trailTemplate = Streak(vfxPool, Color::Hex(0xFFA040), 0.4f);

    // Pellets are half the size of a ball, and their effects are already made to fit.
    WeaponEffectsSet& grapeshot = Set(CannonType::Grapeshot);
    // The 2.0 makes up for the pellet's half scale (0.5 * 2.0 = 1), so the hit keeps the 0.45 it
    // was built with instead of shrinking twice.
    grapeshot.shipHit = Cue(Effect(vfxPool, VFXType::Debris, Sized(BuildHullHit, PelletSize)), 2.0f);
    grapeshot.obstacleHit = grapeshot.shipHit;
    grapeshot.waterSplash =
        Cue(Effect(vfxPool, VFXType::WaterSplash, Sized(BuildSplash, PelletSize), SoundFxType::WaterSplash), 2.0f);
}

// Keeps the sound in the type's own slot and points the shot cue at it, so the pointer holds for
// as long as the array does. Calling it again for a type replaces its sound.
void EffectCatalogue::SetShotSound(CannonType type, std::string_view soundName) {
    Family& family = _families.at(static_cast<size_t>(type));
    family.shotSound.name = soundName;
    family.shotSound.clips = AudioClip::LoadTakes(soundName);
    family.effects.shot.sound = &family.shotSound;
}

} // namespace Content
