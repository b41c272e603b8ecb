#pragma once

namespace Engine {
class GameObject;
class ParticleSystem;
} // namespace Engine

namespace Content {

/// Streaks of rain, for a child of the camera; `rateOverTime` starts at 0, and 500 is a downpour. They fall from above
/// the view for a moment only, so a drift of 50 in `velocityOverLifetime` slants them without carrying them out of it.
Engine::ParticleSystem& BuildRain(Engine::GameObject& object);

/// Smoke that rises from the object for as long as it plays.
Engine::ParticleSystem& BuildChimneySmoke(Engine::GameObject& object);

} // namespace Content
