#include "Engine/UI/UiParticles.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/UiPainter.h"

namespace Engine {

void UiParticles::Awake() {
    GetComponent<ParticleSystem>()->drawsInWorld = false;
}

void UiParticles::Paint(UiPainter& painter) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (system && system->ParticleCount() > 0) {
        _corners.clear();
        system->AppendQuads(Viewpoint{}, _corners);
        painter.AddScreenQuads({system->GetMaterial().get(), &system->GetTexture(), &system->overrides}, GetColor(),
                               _corners);
    }
}

} // namespace Engine
