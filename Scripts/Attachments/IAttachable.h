#pragma once

#include "Engine/Core/Vector3.h"
#include "Scripts/Attachments/DeckType.h"

namespace Engine {
class Transform;
}

namespace Corvane::Attachments {

/// Something that can be mounted on a spot.
class IAttachable {
public:
    virtual ~IAttachable() = default;

    /// The position and the Euler angles are local to the parent.
    virtual void Attach(Engine::Transform& parent, Engine::Vector3 position, Engine::Vector3 rotation) = 0;
    virtual DeckType GetDeckType() const = 0;
};

} // namespace Corvane::Attachments
