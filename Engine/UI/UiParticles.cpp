/*
 * Paints a ParticleSystem as part of the interface: Awake takes it out of the world's drawing, and
 * Paint collects its quads from a default Viewpoint and hands them to the painter.
 */
#include "Engine/UI/UiParticles.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/UiPainter.h"

namespace Engine {

void UiParticles::Awake() {
    ParticleSystem& system = *GetComponent<ParticleSystem>();
    system.drawsInWorld = false;

    // The usual material would sink into the sea's fog.
    if (system.GetMaterial() == Material::Shared("Particle")) {
        system.SetMaterial(Material::Shared("Sprite"));
    }
}

void UiParticles::Paint(UiPainter& painter) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (system && system->ParticleCount() > 0) {
        // Gathered afresh for each paint, as AddScreenQuads tints the corners in place.
        _corners.clear();
        system->AppendQuads(Viewpoint{}, _corners);
        painter.AddScreenQuads({system->GetMaterial().get(), &system->GetTexture(), &system->overrides}, GetColor(),
                               _corners);
    }
}

} // namespace Engine
