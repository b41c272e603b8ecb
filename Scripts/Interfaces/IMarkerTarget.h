#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Markers/MarkerType.h"

namespace Engine {
class Transform;
}

namespace Corvane::Interfaces {

/// Something that the HUD points to. A component answers GetTransform with `Component::GetTransform()`.
class IMarkerTarget {
public:
    virtual ~IMarkerTarget() = default;
    virtual Engine::Transform& GetTransform() const = 0;
    virtual Markers::MarkerType GetMarkerType() const = 0;
    /// May be empty.
    virtual Engine::Sprite GetMarkerIcon() const = 0;
};

} // namespace Corvane::Interfaces
