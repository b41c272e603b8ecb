#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Interfaces/IMarkerTarget.h"
#include "Scripts/Tutorial/Buoy.h"

namespace Corvane::Markers {
class MarkersController;
}

namespace Corvane::VFX {
class ArrowPointer;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Tutorial {

/// A buoy that an arrow hangs over and the HUD leads to. It stays when it is reached, for its controller to take away.
class MarkableBuoy final : public Buoy, public Interfaces::IMarkerTarget {
public:
    static Engine::Event<MarkableBuoy&>& OnTriggered();

    void Construct(UISystem::Screens::ScreenManager& screenManager) { _screenManager = &screenManager; }

    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    Markers::MarkerType GetMarkerType() const override { return Markers::MarkerType::Directional; }
    Engine::Sprite GetMarkerIcon() const override { return {}; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Trigger() override;

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Engine::Ref<Markers::MarkersController> _markersController;
    Engine::Ref<VFX::ArrowPointer> _pointer;
};

} // namespace Corvane::Tutorial
