#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::Units {
class ShipUnitEntity;
}

namespace PoolingSystem {
class VFXPool;
}

namespace Corvane::VFX {

class ArrowPointer;
class PoolableBoardingText;
class PoolableVFX;

/// Marks an enemy ship with an arrow, a label and smoke for as long as it can be boarded.
class BoardingVisualsHandler final : public Engine::Component {
public:
    Engine::Ref<Units::ShipUnitEntity> unit; ///< By default the one on this object.
    PoolingSystem::VFXPool* vfxPool = nullptr;

private:
    void Start() override;
    void OnDestroy() override { ClearMarkers(); }

    void HandleBecameBoardable();
    void ClearPointers();
    void ClearMarkers();

    Engine::Ref<ArrowPointer> _arrow;
    Engine::Ref<PoolableBoardingText> _text;
    Engine::Ref<PoolableVFX> _smoke;
};

} // namespace Corvane::VFX
