#pragma once

namespace Engine {
class Transform;
}

namespace Corvane::Interfaces {

/// Anything that stands on the sea and can be aimed at.
class IUnit {
public:
    virtual ~IUnit() = default;
    virtual Engine::Transform& GetTransform() const = 0;
};

} // namespace Corvane::Interfaces
