#include "Content/Effects/WeatherEffects.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Transform.h"

namespace Content {

using namespace Engine;

ParticleSystem& BuildRain(GameObject& object) {
    object.GetTransform().SetLocalPosition({0, 0, 34});
    auto& rain = object.AddComponent<ParticleSystem>();
    rain.loops = true;
    rain.shape = ParticleSystem::Shape::Box;
    rain.boxSize = {36, 50, 16};
    rain.startLifetime = 0.45f;
    rain.gravity = 900.0f;
    rain.drag = 12.0f; // With the gravity, a steady fall of 75 units a second.
    rain.startSize = {0.12f, 0.2f};
    rain.facing = ParticleSystem::Facing::Stretched;
    rain.stretch = 0.032f; // Dashes: longer streaks scratch the dark sea.
    rain.startColor = Color::Hex(0xDCE8FF, 0.6f);
    rain.colorOverLifetime = {{0.0f, Color::White.WithAlpha(0.0f)}, {0.3f, Color::White}};
    return rain;
}

ParticleSystem& BuildChimneySmoke(GameObject& object) {
    auto& smoke = object.AddComponent<ParticleSystem>();
    smoke.loops = true;
    smoke.rateOverTime = 4.0f;
    smoke.sprite = Sprite("Effects/Puff");
    smoke.coneAngle = 12.0f;
    smoke.startLifetime = {2.2f, 3.0f};
    smoke.startSpeed = {3.0f, 4.0f};
    smoke.velocityOverLifetime = {1.2f, 0.0f, 0.6f};
    smoke.startSize = {3.4f, 4.4f}; // Read from the sea as a plume over the chimney, a fifth of the forge's width.
    smoke.startRotation = {-25.0f, 25.0f};
    smoke.sizeOverLifetime = Curve::Linear({{0.0f, 0.5f}, {1.0f, 1.7f}});
    smoke.colorOverLifetime = {
        {0.0f, Color::Hex(0x5A5258, 0.95f)}, {0.5f, Color::Hex(0x908C94, 0.7f)}, {1.0f, Color::Hex(0xB8B8C0, 0.0f)}};
    return smoke;
}

} // namespace Content
