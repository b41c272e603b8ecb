/*
 * Names the kinds of effect that serve as pool keys; the values are implicit, so an insertion
 * renumbers those after it.
 */
#pragma once

namespace Corvane::VFX {

enum class VFXType {
    Explosion,
    WaterSplash,
    CannonShot,
    Flash,
    CannonTrail,
    ArrowPointer,
    Debris,
    Skirmish,
    CannonTrailFire,
    ExplosionFire,
    BoardingText,
    BoardingSmoke,
    ArrowPointerBoarding,
    ReviveSplash,
    ReleaseFingerHint,
    MortarWaterSplash
};

} // namespace Corvane::VFX
