#pragma once

#include "Scripts/Hand/BaseHand.h"
#include "Scripts/Hand/Strategies/IHandStrategy.h"

#include <memory>

namespace Hand {

/// The hand that shows the player what to touch.
class TutorialHand final : public BaseHand {
public:
    /// The gesture before it is replaced without being stopped.
    void ExecuteStrategy(std::unique_ptr<Strategies::IHandStrategy> strategy);
    void StopStrategy();

    /// The angle is in degrees, anticlockwise from pointing up.
    void Place(Engine::Vector2 anchoredPosition, float angle) const;
    /// Upright and hidden.
    void Withdraw() const;

private:
    void OnDestroy() override { StopStrategy(); }

    std::unique_ptr<Strategies::IHandStrategy> _strategy;
};

} // namespace Hand
