#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IMarkerTarget.h"

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Markers {

class MarkersController;

/// Makes the tutorial's arrow lead to any object, until that is switched off.
class AdditionalMarkerTarget final : public Engine::Component, public Interfaces::IMarkerTarget {
public:
    void AddMarker(const UISystem::Screens::ScreenManager& screenManager);

    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    MarkerType GetMarkerType() const override { return MarkerType::Directional; }
    Engine::Sprite GetMarkerIcon() const override { return {}; }

private:
    void OnDisable() override;

    Engine::Ref<MarkersController> _markersController;
};

} // namespace Corvane::Markers
