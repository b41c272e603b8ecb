#pragma once

#include "Scripts/Port/PortDecorationRegistry.h"

namespace Content {

/// How the port looks on each sea, and where its camera stands, from Data/Port.json.
struct PortCatalogue {
    Corvane::Port::PortDecorationRegistry decorations;
    Engine::Vector3 cameraPosition;
    Engine::Vector3 harbourPosition; ///< Well behind the ship, which should stand out against open water.
    float cameraPadding = 0.0f;
    /// Of the picture's width, that the framed box may span on a screen taller than 9:16, clear of the chase slots at
    /// the sides, and on a squatter one, clear of the far side's slots.
    float tallWidthShare = 1.0f;
    float squatWidthShare = 1.0f;
    /// Turn the outline of a ship into the box that the camera frames.
    Engine::Vector3 frameScale;
    Engine::Vector3 frameOffset;

    PortCatalogue();
};

} // namespace Content
