#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Markers/MarkerType.h"
#include "Scripts/Markers/WorldMarkerRule.h"

namespace Engine {
class Transform;
}

namespace Corvane::Interfaces {

/// Something that the HUD can point the player towards; see MarkersController.
class IMarkerTarget {
public:
    virtual ~IMarkerTarget() = default;

    virtual Engine::Transform& GetTransform() const = 0;
    virtual Markers::MarkerType GetMarkerType() const = 0;
    virtual Engine::Sprite GetMarkerIcon() const = 0;

    /// A building shows the controller's building icon in place of its flag.
    virtual bool IsMarkedAsBuilding() const { return false; }
    /// A structure with a marker visibility radius tells it here.
    virtual Markers::WorldMarkerRule GetWorldMarkerRule() const { return {}; }
};

} // namespace Corvane::Interfaces
