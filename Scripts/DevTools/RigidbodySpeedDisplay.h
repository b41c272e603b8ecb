#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Rigidbody;
class Text;
} // namespace Engine

/// Shows on the label of its own object how fast a body goes and turns, averaged over each interval.
class RigidbodySpeedDisplay final : public Engine::Component {
public:
    Engine::Ref<Engine::Rigidbody> rb;
    float updateInterval = 0.5f; ///< Seconds.

private:
    void Start() override;
    void Update() override;

    float _accumLinear = 0.0f;
    float _accumAngular = 0.0f;
    int _frames = 0;
    float _timeleft = 0.0f;
    Engine::Ref<Engine::Text> _text;
};
