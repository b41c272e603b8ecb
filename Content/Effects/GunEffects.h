#pragma once

namespace Engine {
class GameObject;
class ParticleSystem;
} // namespace Engine

namespace Content {

/// The flash, sparks and lingering smoke of a gun whose muzzle is at the object and points along its +z, once.
/// Returns the smoke, which plays the others; set its `velocityOverLifetime` to let it drift with the wind.
Engine::ParticleSystem& BuildCannonShot(Engine::GameObject& object);

} // namespace Content
