#pragma once

namespace Engine {
class GameObject;
class ParticleSystem;
} // namespace Engine

namespace Content {

// Each builder gives the object a particle system, with more on children, and returns the one that plays them all.

/// The bow wave, the foam along the sides and the wake of a hull whose middle is at the object and whose bow points
/// along its +z. All but a little lapping come from the distance sailed. Put it on a part that does not heel.
Engine::ParticleSystem& BuildWake(Engine::GameObject& object, float hullLength, float halfBeam);

/// The water that a hull rocking at its moorings keeps stirred, which only the wave camera sees.
Engine::ParticleSystem& BuildMooringStir(Engine::GameObject& object, float hullLength, float halfBeam);

/// The water that boils around a wreck until it has gone under, once.
Engine::ParticleSystem& BuildWreckFoam(Engine::GameObject& object, float hullLength);

/// A column of water, drops and a spreading ring, once, for a point on the surface. Size 1 suits a cannon ball.
Engine::ParticleSystem& BuildSplash(Engine::GameObject& object, float size = 1.0f);

} // namespace Content
