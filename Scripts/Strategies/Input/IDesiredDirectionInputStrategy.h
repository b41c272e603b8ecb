#pragma once

#include "Scripts/Strategies/Input/IInputStrategy.h"

namespace Corvane::Strategies::Input {

/// A helmsman who is given a course.
class IDesiredDirectionInputStrategy : public IInputStrategy {
public:
    virtual void SetDesiredDirection(Engine::Vector3 desired) = 0;
    /// Whether he holds the course even into the wind, instead of tacking.
    virtual bool IgnoreWindLimit() const = 0;
    virtual void SetIgnoreWindLimit(bool ignores) = 0;
};

} // namespace Corvane::Strategies::Input
