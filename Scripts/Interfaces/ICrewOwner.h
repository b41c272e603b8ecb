#pragma once

#include "Engine/Core/Ref.h"

namespace Corvane::Crew {
class CrewComponent;
}

namespace Corvane::Interfaces {

/// A unit that may have a crew.
class ICrewOwner {
public:
    virtual ~ICrewOwner() = default;
    /// May be empty; on a crewless ship it is disabled.
    virtual Engine::Ref<Crew::CrewComponent> GetCrewComponent() const = 0;
};

} // namespace Corvane::Interfaces
