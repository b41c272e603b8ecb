#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Corvane {

/// Stretches the line on its object from there to a target.
class TargetLine final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> targetPos;

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
};

} // namespace Corvane
