#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Shows the ParticleSystem on its object inside the interface, at the object's place in the drawing order. The
/// system's sizes and speeds are then canvas units.
class UiParticles final : public Graphic {
public:
    void Paint(UiPainter& painter) override;

private:
    void Awake() override;

    std::vector<BatchVertex> _corners;
};

} // namespace Engine
