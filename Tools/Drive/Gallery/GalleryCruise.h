#pragma once

#include "Engine/Scene/Template.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Drive {

/// Sails its ship anticlockwise round the origin for ever, firing a broadside now and then, and keeps the wind blowing.
class GalleryCruise final : public Engine::Component {
public:
    struct Gun {
        Engine::Ref<Engine::ParticleSystem> shot;
        Engine::Ref<Engine::Transform> ball;
        Engine::Ref<Engine::ParticleSystem> splash;
    };

    Engine::Ref<Engine::Transform> hull;
    std::vector<Gun> guns;
    float courseRadius = 47.0f;
    float bearing = 0.0f; ///< Of the ship from the origin, in degrees.
    float speed = 10.0f;
    Engine::Vector3 wind;

private:
    void Start() override { StartRoutine(FireBroadsides()); }
    void Update() override;

    Engine::Routine FireBroadsides();
    Engine::Routine Fire(Gun gun);
};

} // namespace Drive
