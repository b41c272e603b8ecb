#pragma once

namespace Corvane::Components::Health {
class HealthComponent;
}

namespace Corvane::Crew {
class CrewComponent;
}

namespace Corvane::Crew::Rules {

/// Decides when a beaten ship waits to be boarded instead of sinking. Either component may be null.
class IBoardingRules {
public:
    using HealthComponent = Components::Health::HealthComponent;

    virtual ~IBoardingRules() = default;
    virtual bool CheckTransitionToBoardable(const HealthComponent* health, const CrewComponent* crew) const = 0;
    /// Whether it can be taken without a fight.
    virtual bool IsBoardingSafe(const CrewComponent* crew) const = 0;
    virtual bool ShouldDieNormally(const HealthComponent* health, const CrewComponent* crew) const = 0;
};

} // namespace Corvane::Crew::Rules
