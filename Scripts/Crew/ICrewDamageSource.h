#pragma once

namespace Corvane::Crew {

/// A damage source that also hurts the crew of the ship it hits.
class ICrewDamageSource {
public:
    virtual ~ICrewDamageSource() = default;
    virtual float CrewDamage() const = 0;
};

} // namespace Corvane::Crew
