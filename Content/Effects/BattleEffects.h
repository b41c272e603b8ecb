#pragma once

namespace Engine {
class GameObject;
class ParticleSystem;
} // namespace Engine

namespace Content {

// Each builder gives the object a particle system, with more on children, and returns the one that plays them all.

/// A ball striking timber: a flash, dust and flying splinters. Size 1 suits a cannon ball.
Engine::ParticleSystem& BuildHullHit(Engine::GameObject& object, float size = 1.0f);
/// A ball striking rock or masonry: dust and chips.
Engine::ParticleSystem& BuildRubble(Engine::GameObject& object);
/// A fireball with black smoke, splinters and a shock ring. Size 1 suits a mortar shell.
Engine::ParticleSystem& BuildExplosion(Engine::GameObject& object, float size = 1.0f);
/// A ship's end: it blows up, and its wreck burns and smokes amid foam for some seconds.
Engine::ParticleSystem& BuildShipBlast(Engine::GameObject& object, float hullLength);
/// A splash of burning pitch.
Engine::ParticleSystem& BuildFireBurst(Engine::GameObject& object);
/// A golden flash with glitter, for something reached or won.
Engine::ParticleSystem& BuildFlash(Engine::GameObject& object);

// These loop until they are stopped.

/// The flames that a fire ball leaves along its path.
Engine::ParticleSystem& BuildFlameTrail(Engine::GameObject& object);
/// The dust and the glint of blades where two crews fight.
Engine::ParticleSystem& BuildSkirmish(Engine::GameObject& object);
/// The smoke over a beaten ship.
Engine::ParticleSystem& BuildDefeatSmoke(Engine::GameObject& object);

} // namespace Content
