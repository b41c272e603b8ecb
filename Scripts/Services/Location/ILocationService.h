#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Saves/LocationConfig.h"

#include <string>

namespace Corvane::Services::Location {

/// Which sea the player is on, also while in port.
class ILocationService {
public:
    virtual ~ILocationService() = default;

    Engine::Event<const Saves::LocationConfig&> OnLocationChanged;

    /// As stored: -1 when unset.
    virtual int CurrentLocationId() const = 0;

    /// Both fall back on the default sea; without any, on "Port" and null.
    virtual std::string CurrentSceneName() const = 0;
    virtual const Saves::LocationConfig* CurrentLocationConfig() const = 0;

    /// An unknown id does nothing.
    virtual void TravelTo(int locationId) = 0;
    virtual void InitializeDefaultIfNeeded() = 0;
};

} // namespace Corvane::Services::Location
