#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::Services::Location {
class ILocationService;
}

namespace Corvane::Game {

/// Sizes the line on its object, which marks the edge of the chart, to the present sea.
class WorldLimitCircle final : public Engine::Component {
public:
    void Construct(const Services::Location::ILocationService* locationService) { _locationService = locationService; }

    float MaxWorldRadius() const;

private:
    void Awake() override;

    const Services::Location::ILocationService* _locationService = nullptr;
};

} // namespace Corvane::Game
