/*
 * Reads the current location's world radius, and answers the fallback when there is no service or
 * no current location, so callers need no null checks.
 */
#pragma once

#include "Scripts/Services/Location/ILocationService.h"

namespace LocationServiceExtensions {

inline float GetMaxWorldRadius(const Corvane::Services::Location::ILocationService* locationService,
                               float fallback = Corvane::Saves::LocationConfig::DefaultWorldRadius) {
    const auto* const location = locationService != nullptr ? locationService->CurrentLocationConfig() : nullptr;
    return location != nullptr ? location->maxWorldRadius : fallback;
}

} // namespace LocationServiceExtensions
