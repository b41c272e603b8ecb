/*
 * Moves a ship round a circle by its bearing, rocks the hull and sets the wind for all shaders,
 * every frame. Beside this an endless routine fires the guns one after another, each shot in a
 * routine of its own.
 */
#include "Tools/Drive/Gallery/GalleryCruise.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr ShaderProperty WindId = "_Wind";
constexpr float ReloadSeconds = 1.4f;
constexpr float RippleSeconds = 0.4f; // Between one gun and the next.
constexpr float FlightSeconds = 0.5f;

} // namespace

void GalleryCruise::Update() {
    // Speed over radius is the turn in radians a second: 10 / 47 is about 12.2 degrees, or a full
    // circle in 29.5 s.
    bearing -= speed / courseRadius * Math::Rad2Deg * Time::DeltaTime();
    GetTransform().SetPositionAndRotation(Vector3::FromYaw(bearing) * courseRadius,
                                          Quaternion::Euler(0, bearing - 90.0f, 0));

    const float time = Time::GameTime();
    // Only the hull rocks, so the course stays level.
    hull->SetLocalEulerAngles({1.2f * std::sin(time * 1.7f), 0, 2.5f * std::sin(time * 1.1f) - 3.0f});

    const Vector3 heading = wind.Normalized();
    const float pace = wind.Magnitude() * 0.5f;
    ShaderValues::Global().SetVector(WindId, {heading.x, heading.z, pace, pace * time});
}

Routine GalleryCruise::FireBroadsides() {
    while (true) {
        co_await Seconds(ReloadSeconds);
        for (const Gun& gun : guns) {
            // Not awaited: the next gun fires after 0.4 s, while this ball still flies for 0.5 s.
            StartRoutine(Fire(gun));
            co_await Seconds(RippleSeconds);
        }
    }
}

// Taken by value, as the routine uses the gun again after its wait.
Routine GalleryCruise::Fire(Gun gun) {
    const Transform& muzzle = gun.shot->GetTransform();
    const Vector3 fall = (muzzle.Position() + muzzle.Forward() * Random::Range(16.0f, 24.0f)).Horizontal();
    gun.shot->Play();
    gun.ball->SetPosition(muzzle.Position());
    gun.ball->GetGameObject().SetActive(true);
    Tweens::Jump(gun.ball, fall, 2.0f, FlightSeconds);
    co_await Seconds(FlightSeconds);

    gun.ball->GetGameObject().SetActive(false);
    gun.splash->GetTransform().SetPosition(fall);
    gun.splash->Play();
}

} // namespace Drive
