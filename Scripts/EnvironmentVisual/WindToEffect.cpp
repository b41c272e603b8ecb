/*
 * Sets the particles' sideways drift from the wind once, at Start, and keeps their own vertical
 * speed. Construct must have supplied the wind by then.
 */
#include "Scripts/EnvironmentVisual/WindToEffect.h"

#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Game/Wind.h"

namespace Corvane {

using namespace Engine;

namespace {

constexpr float DriftSpeed = 50.0f;

} // namespace

void WindToEffect::Start() {
    ParticleSystem& particles = *GetComponent<ParticleSystem>();
    particles.velocityOverLifetime = (_wind->Direction() * DriftSpeed).WithY(particles.velocityOverLifetime.y);
    particles.Play();
}

} // namespace Corvane
