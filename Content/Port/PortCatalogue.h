#pragma once

#include "Scripts/Port/PortDecorationRegistry.h"

namespace Content {

/// How the port looks on each sea, and where its camera stands, from Data/Port.json.
struct PortCatalogue {
    Corvane::Port::PortDecorationRegistry decorations;
    Engine::Vector3 cameraPosition;
    Engine::Vector3 harbourPosition; ///< Well behind the ship, which should stand out against open water.
    float cameraPadding = 0.0f;
    /// Turn the outline of a ship into the box that the camera frames.
    Engine::Vector3 frameScale;
    Engine::Vector3 frameOffset;

    PortCatalogue();
};

} // namespace Content
